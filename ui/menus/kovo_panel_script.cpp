/*
 * Shows and hides a pop-up by activating the element and tweening the scale of its window, while
 * the backdrop is not scaled. Deactivation waits for the end of the shrink, so m_hiding marks the
 * time when the element is still active but IsShown is already false.
 */
#include "ui/menus/kovo_panel_script.h"

#include "platform/app_context.h"
#include "platform/scene/tween_manager.h"
#include "ui/menus/menu_widgets.h"

namespace zenarch {

KovoPanelScript::KovoPanelScript(AppContext& context, std::string name)
    : scene::Element(std::move(name)), m_context(context) {
    m_backdrop = &menus::AddBlocker(*this, "Backdrop", menus::BACKDROP);
    m_window = &AddChild<scene::Element>("Window");
    m_window->SetDepth(1);
    SetActive(false);
}

void KovoPanelScript::Show() {
    m_hiding = false;
    SetActive(true);
    // Starting small each time makes the growth replay even when the panel is already up.
    m_window->SetScale(menus::POPUP_HIDDEN_SCALE);
    // A new scale tween supersedes a running hide, whose deactivation then never happens.
    m_context.Get<scene::TweenManager>().Scale(*m_window, {1.0f, 1.0f}, PanelShowDuration,
                                               scene::TweenOptions().Ease(scene::Easing::EaseOutBack));
    OnShow();
}

void KovoPanelScript::Hide() {
    if (!ActiveSelf()) return;
    m_hiding = true;
    m_context.Get<scene::TweenManager>().Scale(
        *m_window, {menus::POPUP_HIDDEN_SCALE, menus::POPUP_HIDDEN_SCALE}, PanelHideDuration,
        scene::TweenOptions().Ease(scene::Easing::EaseInQuad).OnComplete([this] {
            m_hiding = false;
            SetActive(false);
        }));
    // Runs as the shrink starts, not when it ends.
    OnHide();
}

}  // namespace zenarch
