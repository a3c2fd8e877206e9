#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/element.h"

namespace zenarch::menus {

// A row of big square buttons, one per number, each with the number large and `unit` below
// it ("players", "rounds"). The buttons are named prefix + number ("Players4").
void AddNumberChoices(scene::Element& parent, const std::string& prefix, const std::vector<int>& numbers,
                      const std::string& unit, std::function<void(int)> onChoose);

}  // namespace zenarch::menus
