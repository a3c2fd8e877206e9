#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/lifetime.h"
#include "platform/scene/element_ref.h"
#include "platform/scene/label.h"
#include "platform/scene/scroll_view.h"

namespace zenarch {
class AppContext;
}

namespace zenarch::scene {

class SceneManager;
class Screen;

// Turns the window's input into actions on the scene, in the input step at the start of a
// frame. Reached as `ctx.Get<scene::InputDispatcher>()`; the SDL backend feeds it, tests
// call it directly.
//
// - A press goes to the top-most interactive element under the pointer (see HitTest);
//   presses act on touch down. It also starts a drag: later Drag calls scroll the scroll
//   view that holds the pressed element, until Release.
// - The back key goes to its subscribers, newest first, until one says it handled it.
// - Pause and resume of the application go to every subscriber, oldest first.
// - Typed text goes to the focused editable label; a press on an editable label focuses it,
//   a press anywhere else takes the focus away.
// Every subscription lives as long as its owner's LifetimeToken.
class InputDispatcher {
public:
    explicit InputDispatcher(AppContext& context);
    InputDispatcher(SceneManager& scenes, Screen& screen);

    // ---- Pointer (UI units; the Pixels forms take window pixels) ----
    bool Press(Vec2 point);
    bool PressPixels(Vec2 pixel);
    bool Drag(Vec2 delta);
    bool DragPixels(Vec2 pixelDelta);
    void Release() { m_dragTarget.Reset(); }
    // Wheel notches scroll the scroll view under the pointer.
    bool Wheel(Vec2 point, float notches);

    // ---- Back key ----
    // Returns true when it handled the key (the key then goes no further).
    using BackHandler = std::function<bool()>;
    void SubscribeBackKey(const LifetimeToken& owner, BackHandler handler);
    // Asks only while the element is active in the hierarchy.
    void SubscribeBackKey(const Element& owner, BackHandler handler);
    bool BackKey();

    // ---- Application pause and resume ----
    using PauseHandler = std::function<void(bool paused)>;
    void SubscribePause(const LifetimeToken& owner, PauseHandler handler);
    // Passed on only when the state changes: the window may report the same twice.
    void ApplicationPause(bool paused);
    bool IsApplicationPaused() const { return m_paused; }

    // ---- Text entry ----
    // The focused label, null when none or when it is no longer active.
    Label* FocusedLabel() const;
    void Focus(Label& label);
    void ClearFocus() { m_focus.Reset(); }
    bool TextInput(std::string_view utf8);
    bool TextBackspace();
    bool TextSubmit();

private:
    struct BackSubscriber {
        std::weak_ptr<void> owner;
        const Element* gate = nullptr;  // asked only while this element is active
        BackHandler handler;
    };
    struct PauseSubscriber {
        std::weak_ptr<void> owner;
        PauseHandler handler;
    };

    SceneManager& m_scenes;
    Screen& m_screen;
    ElementRef<ScrollView> m_dragTarget;
    ElementRef<Label> m_focus;
    std::vector<BackSubscriber> m_back;
    std::vector<PauseSubscriber> m_pause;
    bool m_paused = false;
};

}  // namespace zenarch::scene
