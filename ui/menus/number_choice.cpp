/*
 * Lays out one large button per number in a centred row and passes the number of the pressed
 * button to a shared callback.
 */
#include "ui/menus/number_choice.h"

#include "ui/menus/menu_widgets.h"

namespace zenarch::menus {

namespace {
constexpr float CHOICE_SPACING = 380.0f;
constexpr float CHOICE_ROW_Y = 60.0f;
}  // namespace

void AddNumberChoices(scene::Element& parent, const std::string& prefix, const std::vector<int>& numbers,
                      const std::string& unit, std::function<void(int)> onChoose) {
    // Centres the row on x = 0: three numbers stand at -380, 0 and 380, two at -190 and 190. An
    // empty list adds nothing, as the loop does not run.
    const float first = -CHOICE_SPACING * static_cast<float>(numbers.size() - 1) / 2;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const int number = numbers[i];
        auto& button = AddMenuButton(
            parent, prefix + std::to_string(number), std::to_string(number),
            {first + CHOICE_SPACING * static_cast<float>(i), CHOICE_ROW_Y},
            [onChoose, number] { onChoose(number); }, ButtonStyle::Primary, CHOICE_BUTTON_SIZE);
        button.TextLabel().SetPosition(0, 25);
        auto& caption = AddMenuLabel(button, "Unit", unit, {0, -95}, BODY_FONT_SIZE, TEXT_DARK);
        caption.SetDepth(1);
    }
}

}  // namespace zenarch::menus
