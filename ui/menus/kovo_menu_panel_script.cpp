/*
 * Runs one panel through showing, use and hiding. ShowUp and Hide each start an animation through
 * the controller, or finish at once without one, and the matching completion method then allows
 * interaction or runs the stored hide callback. The controller's navigation continues from that
 * callback.
 */
#include "ui/menus/kovo_menu_panel_script.h"

#include "platform/app_context.h"
#include "ui/menus/kovo_menu_manager_script.h"
#include "ui/menus/menu_scene_constants.h"

namespace zenarch {

KovoMenuPanelScript::KovoMenuPanelScript(AppContext& context, std::string name)
    : scene::Panel(std::move(name)), m_context(context) {
    using namespace menus;
    AddAnimation(ShowAnimationName(Name()),
                 scene::PanelAnimation{PANEL_SHOW_DURATION, scene::Easing::EaseOutQuad, 0.0f, std::nullopt,
                                       Vec2{0, -PANEL_SHOW_RISE}});
    AddAnimation(HideAnimationName(Name()),
                 scene::PanelAnimation{PANEL_HIDE_DURATION, scene::Easing::EaseInQuad, 0.0f, std::nullopt,
                                       std::nullopt});
}

KovoMenuManagerScript* KovoMenuPanelScript::Manager() const {
    for (scene::Element* up = Parent(); up; up = up->Parent())
        if (auto* manager = up->As<KovoMenuManagerScript>()) return manager;
    return nullptr;
}

void KovoMenuPanelScript::StartPanel() {
    if (m_started) return;
    // Set before the hook, so a repeated call returns at once and cannot add a second per-frame
    // update.
    m_started = true;
    // Per-frame hook of a shown panel; it dies with the panel.
    m_context.Schedule().AddUpdate(Lifetime(), [this](double deltaTime) {
        if (ActiveInHierarchy()) KovoUpdate(deltaTime);
    });
    KovoStart();
    if (KovoMenuManagerScript* manager = Manager()) manager->RegisterPanel(Name());
    SetActive(false);
}

void KovoMenuPanelScript::ShowUp() {
    SetActive(true);
    // If this request gets serial 5 and OnNavigatedTo asks for a hide, the serial becomes 6 and
    // the rest of the show is skipped, leaving the hide in charge.
    const unsigned serial = ++m_transitionSerial;
    OnNavigatedTo();
    if (serial != m_transitionSerial) return;  // OnNavigatedTo already moved on
    KovoMenuManagerScript* manager = Manager();
    if (ShowTransition && manager) {
        manager->PlayTransitionAnimation(ShowAnimationName(Name()), [this] { ShowTransitionCompleted(); });
        return;
    }
    scene::Panel::Show();  // at once, ending any animation still running
    ShowTransitionCompleted();
}

void KovoMenuPanelScript::ShowTransitionCompleted() {
    IsInteractionPossible = true;
    if (KovoMenuManagerScript* manager = Manager()) manager->ShowBackButtonIfNeeded();
}

bool KovoMenuPanelScript::Hide(Action callback) {
    ++m_transitionSerial;
    IsInteractionPossible = false;
    HideTransitionCallback = std::move(callback);
    NavigationEvent event;
    OnNavigateFrom(event);
    if (event.Cancel) {
        // The panel stays, and stays usable: a refused leave must not leave it dead.
        HideTransitionCallback = nullptr;
        IsInteractionPossible = true;
        return false;
    }
    KovoMenuManagerScript* manager = Manager();
    // A panel that is already inactive skips the animation and completes at once, so the callback
    // may run before Hide returns.
    if (HideTransition && manager && ActiveSelf())
        manager->PlayTransitionAnimation(HideAnimationName(Name()), [this] { HideTransitionCompleted(); });
    else
        HideTransitionCompleted();
    return true;
}

void KovoMenuPanelScript::HideTransitionCompleted() {
    scene::Panel::Hide();  // at once: deactivated, resting pose restored
    // Emptied before the call, because the callback may show and hide this same panel again;
    // clearing afterwards would lose the new callback.
    Action callback = std::move(HideTransitionCallback);
    HideTransitionCallback = nullptr;
    if (callback) callback();
}

KovoMenuPanelScript::Action KovoMenuPanelScript::WhenInteractive(Action action) {
    // The test runs at each call, not when wrapping. The closure holds a bare pointer to the panel
    // and must not be called after the panel is gone.
    return [this, action = std::move(action)] {
        if (IsInteractionPossible && action) action();
    };
}

}  // namespace zenarch
