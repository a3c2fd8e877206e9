/*
 * Assembles settings rows in two steps: AddOptionRow draws the band and the text and returns the
 * row's geometry, from which AddRowToggle and AddRowHelp then place their controls.
 */
#include "ui/menus/option_row.h"

namespace zenarch::menus {

namespace {
constexpr float HELP_BUTTON_OFFSET = 150.0f;
constexpr Vec2 HELP_BUTTON_SIZE{76.0f, 76.0f};
constexpr float ROW_BAND_MARGIN = 30.0f;    // the band reaches this far past text and control
constexpr float ROW_CONTROL_ROOM = 180.0f;  // kept free of text left of the control's centre
}  // namespace

OptionRow AddOptionRow(scene::Element& parent, const std::string& name, const std::string& text, float y,
                       RowColumn column) {
    // With the default column the band runs from -620 - 30 = -650 to 540 + 75 + 30 = 645, so it is
    // 1295 wide and centred on -2.5.
    const float right = column.controlX + TOGGLE_SIZE.x / 2 + ROW_BAND_MARGIN;
    const float left = column.left - ROW_BAND_MARGIN;
    auto& band = AddMenuSprite(parent, name + "Band", SPRITE_SOLID, {(left + right) / 2, y},
                               {right - left, OPTION_ROW_HEIGHT - 14}, Color::FromBytes(255, 255, 255, 18));
    band.SetDepth(-1);
    auto& label = AddMenuLabel(parent, name, text, {column.left, y}, BODY_FONT_SIZE);
    label.SetAlignment(scene::HorizontalAlignment::Left);
    // The pivot at the left edge, half way up, makes column.left the start of the text instead of
    // its centre.
    label.SetPivot({0.0f, 0.5f});
    // The default column leaves 540 + 620 - 180 = 980 units before the text wraps.
    label.SetWrapWidth(column.controlX - column.left - ROW_CONTROL_ROOM);
    return OptionRow{&label, y, column};
}

MenuToggle& AddRowToggle(scene::Element& parent, const std::string& name, const OptionRow& row,
                         MenuToggle::ChangeHandler onChanged) {
    auto& toggle = parent.AddChild<MenuToggle>(name);
    toggle.SetPosition(row.column.controlX, row.y);
    toggle.SetOnValueChanged(std::move(onChanged));
    return toggle;
}

MenuButton& AddRowHelp(scene::Element& parent, const std::string& name, const OptionRow& row,
                       std::function<void()> onPress) {
    auto& help = AddMenuButton(parent, name, "?", {row.column.controlX - HELP_BUTTON_OFFSET, row.y},
                               std::move(onPress), ButtonStyle::Secondary, HELP_BUTTON_SIZE);
    return help;
}

}  // namespace zenarch::menus
