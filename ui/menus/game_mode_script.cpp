/*
 * Lays out three tall cards side by side, and a press on one opens the next menu: the seat count,
 * the championship type or the offline rules. The constructor builds the cards through one helper
 * and keeps pointers to them in the public fields. The presses go through WhenInteractive, and the
 * title is set again at each arrival.
 */
#include "ui/menus/game_mode_script.h"

namespace zenarch {

using namespace menus;

namespace {

// With centres 470 apart and cards 440 wide, a gap of 30 units stays between neighbours; change
// the two together.
constexpr Vec2 MODE_CARD_SIZE{440.0f, 500.0f};
constexpr float MODE_CARD_SPACING = 470.0f;
constexpr float MODE_ICON_HEIGHT = 130.0f;

// A tall choice: its title, a picture, and a line saying what it leads to.
MenuButton& AddModeCard(scene::Element& parent, const char* name, const std::string& title, const char* icon,
                        float iconAspect, const std::string& description, float x,
                        std::function<void()> onPress, ButtonStyle style) {
    auto& card = AddMenuButton(parent, name, title, {x, 0}, std::move(onPress), style, MODE_CARD_SIZE);
    card.TextLabel().SetPosition(0, 170);
    card.TextLabel().SetFontSize(TITLE_FONT_SIZE * 0.75f);
    // The height is fixed and the width follows the aspect: 52/72 gives about 94 by 130, and 1.0
    // gives a square of 130.
    AddMenuSprite(card, "Icon", icon, {0, 40}, {MODE_ICON_HEIGHT * iconAspect, MODE_ICON_HEIGHT}).SetDepth(1);
    auto& text = AddMenuLabel(card, "Description", description, {0, -130}, SMALL_FONT_SIZE, TEXT_DARK);
    // The text wraps at 380 units, 60 less than the card's width, so that it keeps clear of the
    // edges.
    text.SetWrapWidth(MODE_CARD_SIZE.x - 60.0f);
    text.SetDepth(1);
    return card;
}

}  // namespace

GameModeScript::GameModeScript(AppContext& context)
    : GorlakMenuPanel(context, "GameMode", Menus::GAME_MODE_SETUP) {
    QuickGameButton =
        &AddModeCard(*this, "QuickGameButton", Text("QuickGame"), SPRITE_CARD_ICON, 52.0f / 72.0f,
                     Text("QuickGameDescription"), -MODE_CARD_SPACING,
                     WhenInteractive([this] { Open(Menus::PLAYERS_COUNT_SETUP); }), ButtonStyle::Primary);
    ChampionshipButton =
        &AddModeCard(*this, "ChampionshipButton", Text("Championship"), SPRITE_TROPHY, 1.0f,
                     Text("ChampionshipDescription"), 0,
                     WhenInteractive([this] { Open(Menus::TOURNAMENT_TYPE_SETUP); }), ButtonStyle::Primary);
    RulesButton = &AddModeCard(*this, "RulesButton", Text("RulesButton"), SPRITE_RULES_ICON, 1.0f,
                               Text("RulesDescription"), MODE_CARD_SPACING,
                               WhenInteractive([this] { Open(Menus::GAME_MODIFICATION_RULES); }),
                               ButtonStyle::Secondary);
}

void GameModeScript::OnNavigatedTo() { ShowHeader("GameMode"); }

}  // namespace zenarch
