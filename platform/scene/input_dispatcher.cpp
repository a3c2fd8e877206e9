/*
 * Routes presses, drags, wheel turns, keys and typed text to scene elements and subscribers. A
 * press picks the drag target and the text focus, which later Drag and text calls use. Both are
 * held as ElementRefs, so they read as null once their element is destroyed. Back and pause
 * handlers are kept with a weak reference to their owner, and expired ones are removed when the
 * next event of that kind is dispatched.
 */
#include "platform/scene/input_dispatcher.h"

#include <algorithm>

#include "platform/app_context.h"
#include "platform/scene/hit_test.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/screen.h"

namespace zenarch::scene {

InputDispatcher::InputDispatcher(AppContext& context)
    : InputDispatcher(context.Get<SceneManager>(), context.Get<Screen>()) {}

InputDispatcher::InputDispatcher(SceneManager& scenes, Screen& screen) : m_scenes(scenes), m_screen(screen) {}

// True means an element took the press, even if its handler does nothing. Focus is settled before
// the handler runs, so the handler of a pressed button already finds no focused label.
bool InputDispatcher::Press(Vec2 point) {
    Element* target = HitTest(m_scenes.Root(), point);
    m_dragTarget = target && ScrollViewOf(target) ? ElementRef<ScrollView>(*ScrollViewOf(target))
                                                  : ElementRef<ScrollView>();
    Label* label = target ? target->As<Label>() : nullptr;
    if (label && label->Editable())
        Focus(*label);
    else
        ClearFocus();
    if (!target) return false;
    // Last: the handler may destroy the target or load another scene.
    target->HandlePress();
    return true;
}

bool InputDispatcher::PressPixels(Vec2 pixel) { return Press(m_screen.PixelToUi(pixel)); }

bool InputDispatcher::Drag(Vec2 delta) {
    ScrollView* view = m_dragTarget.Get();
    // An inactive view ignores the movement but stays the drag target, so dragging resumes if it
    // is shown again before Release.
    if (!view || !view->ActiveInHierarchy()) return false;
    view->Drag(delta);
    return true;
}

bool InputDispatcher::DragPixels(Vec2 pixelDelta) { return Drag(m_screen.PixelDeltaToUi(pixelDelta)); }

bool InputDispatcher::Wheel(Vec2 point, float notches) {
    // Independent of any drag in progress. The search starts from the interactive element under
    // the pointer; where there is none, the wheel does nothing.
    ScrollView* view = ScrollViewOf(HitTest(m_scenes.Root(), point));
    if (!view) return false;
    view->Wheel(notches);
    return true;
}

void InputDispatcher::SubscribeBackKey(const LifetimeToken& owner, BackHandler handler) {
    // Without a gate, the handler is asked whether or not anything is active.
    m_back.push_back(BackSubscriber{owner.Watch(), nullptr, std::move(handler)});
}

void InputDispatcher::SubscribeBackKey(const Element& owner, BackHandler handler) {
    if (owner.IsDestroyed()) return;
    m_back.push_back(BackSubscriber{owner.Lifetime().Watch(), &owner, std::move(handler)});
}

bool InputDispatcher::BackKey() {
    std::erase_if(m_back, [](const BackSubscriber& s) { return s.owner.expired(); });
    // A snapshot: handlers may subscribe or end lifetimes while the key goes round.
    const std::vector<BackSubscriber> snapshot = m_back;
    for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
        // Checked again because an earlier handler in this round may have ended the owner's
        // lifetime. It must come before the gate test, since the gate pointer may dangle once its
        // element is gone.
        if (it->owner.expired()) continue;
        if (it->gate && !it->gate->ActiveInHierarchy()) continue;
        if (it->handler && it->handler()) return true;
    }
    return false;
}

// The handler hears only later changes; it is not told the current state on subscribing.
void InputDispatcher::SubscribePause(const LifetimeToken& owner, PauseHandler handler) {
    m_pause.push_back(PauseSubscriber{owner.Watch(), std::move(handler)});
}

void InputDispatcher::ApplicationPause(bool paused) {
    if (paused == m_paused) return;
    // Set before the handlers run, so that IsApplicationPaused already gives them the new state.
    m_paused = paused;
    std::erase_if(m_pause, [](const PauseSubscriber& s) { return s.owner.expired(); });
    const std::vector<PauseSubscriber> snapshot = m_pause;
    for (const PauseSubscriber& s : snapshot)
        if (!s.owner.expired() && s.handler) s.handler(paused);
}

Label* InputDispatcher::FocusedLabel() const {
    Label* label = m_focus.Get();
    // Filters without clearing the focus: a label that is hidden and shown again gets typed text
    // once more.
    return label && label->Editable() && label->ActiveInHierarchy() ? label : nullptr;
}

void InputDispatcher::Focus(Label& label) { m_focus = ElementRef<Label>(label); }

bool InputDispatcher::TextInput(std::string_view utf8) {
    Label* label = FocusedLabel();
    // True only when the text changed, so typing into a full label returns false.
    return label && label->InsertText(utf8);
}

bool InputDispatcher::TextBackspace() {
    Label* label = FocusedLabel();
    return label && label->Backspace();
}

bool InputDispatcher::TextSubmit() {
    Label* label = FocusedLabel();
    if (!label) return false;
    label->Submit();
    return true;
}

}  // namespace zenarch::scene
