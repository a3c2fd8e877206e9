/*
 * Supplies the shared building blocks of the online panels: the dimmed cover with its frame, the
 * message, the button row and the sign. Each helper adds a child to the element it is given and
 * returns a reference where the caller needs one, so panels can keep these as members and change
 * them later.
 */
#include "ui/online/online_panel_look.h"

#include "ui/online/online_scene_constants.h"
#include "ui/table/table_look.h"
#include "ui/table/table_widgets.h"
#include "ui/table_scene_constants.h"

namespace zenarch::online_look {

namespace look = table_look;

void DressCoveringPanel(scene::Panel& panel, scene::Vec2 screenSize, scene::Vec2 size) {
    auto& dim = panel.AddChild<scene::Sprite>("Dim", "White");
    dim.SetSize(screenSize);
    dim.SetTint(look::DIM_COLOR);
    dim.SetDepth(-2);
    look::AddBackground(panel, look::PANEL_FRAME, size);
    // The panel itself takes the screen's size, not the frame's, so presses beside the box are
    // caught as well.
    panel.SetSize(screenSize);
    panel.SetInteractive(true);
    look::AddPanelAnimations(panel);
}

scene::Label& AddMessage(scene::Element& parent, float y, float wrapWidth) {
    auto& message = parent.AddChild<scene::Label>("Message");
    look::StyleText(message, look::PANEL_TEXT_SIZE, look::TEXT_LIGHT);
    message.SetWrapWidth(wrapWidth);
    message.SetPosition(0, y);
    return message;
}

scene::Grid& AddButtonRow(scene::Element& parent, float y) {
    auto& row = parent.AddChild<scene::Grid>("Buttons");
    row.SetPosition(0, y);
    // Keeps the row centred however many buttons it holds.
    row.SetContentPivot({0.5f, 0.5f});
    // A cell is one button plus the gap, so neighbouring buttons stand 30 units apart.
    row.SetCellWidth(TableScene::PANEL_BUTTON_SIZE.x + OnlineScene::JOINING_BUTTON_GAP);
    row.SetCellHeight(TableScene::PANEL_BUTTON_SIZE.y);
    row.SetDepth(1);
    return row;
}

// Does not lay out the row; the caller must call Reposition once its buttons are added or their
// visibility changes.
scene::Button& AddRowButton(scene::Grid& row, const char* name, const std::string& text, const char* sprite,
                            std::function<void()> press) {
    auto& button = row.AddChild<scene::Button>(name);
    button.AddChild<scene::Label>("Label", text);
    look::DressButton(button, sprite, TableScene::PANEL_BUTTON_SIZE, look::BUTTON_TEXT_SIZE);
    button.SetOnPress(std::move(press));
    return button;
}

scene::Sprite& AddSign(scene::Element& parent, const char* name, const char* sprite, float y, float size) {
    auto& sign = parent.AddChild<scene::Sprite>(name, sprite);
    sign.SetSize(size, size);
    sign.SetPosition(0, y);
    sign.SetDepth(1);
    return sign;
}

}  // namespace zenarch::online_look
