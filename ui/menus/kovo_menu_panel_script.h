#pragma once

#include <functional>
#include <string>

#include "platform/scene/panel.h"

namespace zenarch {

class AppContext;
class KovoMenuManagerScript;

// A full-screen menu panel. Exactly one is shown at a time; the controller
// (KovoMenuManagerScript) shows and hides them as the player navigates.
//
// Life of a panel: hidden → showing (its "<name>ShowUp" animation, when ShowTransition) →
// shown (IsInteractionPossible) → hiding (its "<name>Hide" animation, when HideTransition)
// → hidden. A panel may refuse to be left by cancelling the event OnNavigateFrom receives.
class KovoMenuPanelScript : public scene::Panel {
public:
    using Action = std::function<void()>;

    // Given to OnNavigateFrom: set Cancel to stay on the panel.
    struct NavigationEvent {
        bool Cancel = false;
    };

    KovoMenuPanelScript(AppContext& context, std::string name);

    // Whether showing and hiding play the panel's animations.
    bool ShowTransition = true;
    bool HideTransition = true;
    // True once the panel is fully shown, false from the moment its hiding starts. The
    // panel's own buttons act only while it holds, so that a second press during a
    // transition never starts a second navigation.
    bool IsInteractionPossible = false;
    // Run once when the panel is hidden, then forgotten.
    Action HideTransitionCallback;

    // The first start of the panel (the controller activates its panels once): the start
    // hook, registration with the controller, then the panel hides itself.
    void StartPanel();
    bool WasStarted() const { return m_started; }

    void ShowUp();
    // Starts hiding; false when the panel refused to be left (it stays shown, the callback
    // is dropped).
    bool Hide(Action callback);

    // Hooks, in the order of their slots.
    virtual void KovoAwake() {}
    virtual void KovoStart() {}
    virtual void KovoUpdate(double /*deltaTime*/) {}
    virtual void OnNavigatedTo() {}
    virtual void OnNavigateFrom(NavigationEvent& /*event*/) {}
    virtual void ShowTransitionCompleted();
    virtual void HideTransitionCompleted();

    static std::string ShowAnimationName(const std::string& panelName) { return panelName + "ShowUp"; }
    static std::string HideAnimationName(const std::string& panelName) { return panelName + "Hide"; }

protected:
    AppContext& Context() const { return m_context; }
    // The controller this panel belongs to: its nearest ancestor controller, if any.
    KovoMenuManagerScript* Manager() const;
    // `action` wrapped so that it runs only while the panel can be interacted with.
    Action WhenInteractive(Action action);

private:
    AppContext& m_context;
    bool m_started = false;
    // Counts the panel's show and hide requests, so that a show interrupted by a hide asked
    // for from OnNavigatedTo stops there.
    unsigned m_transitionSerial = 0;
};

}  // namespace zenarch
