#pragma once

#include <functional>
#include <string>

#include "platform/scene/element.h"
#include "platform/scene/label.h"
#include "ui/menus/menu_widgets.h"

namespace zenarch::menus {

// Where a block of rows sits: the left edge of their texts and the centre of their controls.
struct RowColumn {
    float left = -620.0f;
    float controlX = 540.0f;
};

// One line of a settings screen: its text on the left, a control on the right, at height y.
struct OptionRow {
    scene::Label* label = nullptr;
    float y = 0.0f;
    RowColumn column;
};

// The row's text, left-aligned from the left edge of the column, on a faint band.
OptionRow AddOptionRow(scene::Element& parent, const std::string& name, const std::string& text, float y,
                       RowColumn column = {});
// A switch at the right end of a row.
MenuToggle& AddRowToggle(scene::Element& parent, const std::string& name, const OptionRow& row,
                         MenuToggle::ChangeHandler onChanged);
// A small "?" button just left of the row's control.
MenuButton& AddRowHelp(scene::Element& parent, const std::string& name, const OptionRow& row,
                       std::function<void()> onPress);

}  // namespace zenarch::menus
