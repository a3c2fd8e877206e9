/*
 * Slides a title band between a shown and a hidden height with a Move tween. SetupAndShow and Hide
 * set m_shown before the movement ends, so IsShown tells where the bar is heading rather than
 * where it is.
 */
#include "ui/menus/menu_header_script.h"

#include "platform/app_context.h"
#include "platform/scene/tween_manager.h"
#include "ui/menus/menu_widgets.h"

namespace zenarch {

using namespace menus;

MenuHeaderScript::MenuHeaderScript(AppContext& context)
    : scene::Element("MenuHeader"),
      HeaderPositionY(HEADER_POSITION_Y),
      HiddenPositionY(HEADER_HIDDEN_POSITION_Y),
      m_context(context) {
    AddMenuSprite(*this, "Band", SPRITE_SOLID, {0, 0}, {4000.0f, HEADER_HEIGHT}, HEADER_BAND);
    HeaderLabel = &AddMenuLabel(*this, "HeaderLabel", {}, {0, 0}, TITLE_FONT_SIZE, TEXT_LIGHT);
    HeaderLabel->SetDepth(1);
    // Starts at the hidden height, so the first SetupAndShow has a distance to slide.
    SetPosition(0, HiddenPositionY);
}

void MenuHeaderScript::SetupAndShow(const std::string& text) {
    SetActive(true);
    HeaderLabel->SetText(text);
    m_shown = true;
    m_context.Get<scene::TweenManager>().Move(*this, {0, HeaderPositionY}, HEADER_SHOW_DURATION,
                                              scene::TweenOptions().Ease(scene::Easing::EaseOutQuad));
}

void MenuHeaderScript::Hide() {
    // The element stays active after sliding out; only its position hides it.
    m_shown = false;
    m_context.Get<scene::TweenManager>().Move(*this, {0, HiddenPositionY}, HEADER_HIDE_DURATION,
                                              scene::TweenOptions().Ease(scene::Easing::EaseInQuad));
}

}  // namespace zenarch
