#include "ui/menus/game_mode_script.h"

namespace zenarch {

using namespace menus;

namespace {

constexpr Vec2 MODE_CARD_SIZE{420.0f, 440.0f};
constexpr float MODE_CARD_SPACING = 470.0f;

// A tall choice: its title on the plate and a line saying what it leads to below.
MenuButton& AddModeCard(scene::Element& parent, const char* name, const std::string& title,
                        const std::string& description, float x, std::function<void()> onPress, ButtonStyle style) {
    auto& card = AddMenuButton(parent, name, title, {x, 20}, std::move(onPress), style, MODE_CARD_SIZE);
    card.TextLabel().SetPosition(0, 120);
    card.TextLabel().SetFontSize(TITLE_FONT_SIZE * 0.85f);
    auto& text = AddMenuLabel(card, "Description", description, {0, -60}, SMALL_FONT_SIZE, TEXT_DARK);
    text.SetWrapWidth(MODE_CARD_SIZE.x - 60.0f);
    text.SetDepth(1);
    return card;
}

}  // namespace

GameModeScript::GameModeScript(AppContext& context) : GorlakMenuPanel(context, "GameMode", Menus::GAME_MODE_SETUP) {
    QuickGameButton = &AddModeCard(*this, "QuickGameButton", Text("QuickGame"), Text("QuickGameDescription"),
                                   -MODE_CARD_SPACING, WhenInteractive([this] { Open(Menus::PLAYERS_COUNT_SETUP); }),
                                   ButtonStyle::Primary);
    ChampionshipButton = &AddModeCard(*this, "ChampionshipButton", Text("Championship"),
                                      Text("ChampionshipDescription"), 0,
                                      WhenInteractive([this] { Open(Menus::TOURNAMENT_TYPE_SETUP); }),
                                      ButtonStyle::Primary);
    RulesButton = &AddModeCard(*this, "RulesButton", Text("RulesButton"), Text("RulesDescription"),
                               MODE_CARD_SPACING, WhenInteractive([this] { Open(Menus::GAME_MODIFICATION_RULES); }),
                               ButtonStyle::Secondary);
}

void GameModeScript::OnNavigatedTo() { ShowHeader("GameMode"); }

}  // namespace zenarch
