#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/game_configuration.h"
#include "ui/menus/kovo_menu_manager_script.h"

namespace zenarch {

class KovoCoinCounterScript;
class MenuHeaderScript;
class OtherGamesListScript;
class RatePanelScript;
class TokenStorePanelScript;

// Zenarch's own menu controller: the program's menus, the start-up work of the menu scene
// (the profile every time, the settings and the launch count once per run), the header
// bar, the token counter and token store, the rating prompt and the pause overlay.
class GorlakMenuManagerScript : public KovoMenuManagerScript {
public:
    enum class Menus : int {
        SPLASHSCREEN = 0,
        PLAYER_CREATION = 1,
        MAIN = 2,
        PLAYERS_COUNT_SETUP = 3,
        ROUNDS_COUNT_SETUP = 4,
        ONLINE_SETUP = 5,
        AVATAR_EDITOR = 6,
        OPTIONS = 7,
        LOADING_SCENE = 8,
        RANKED_SETUP = 9,
        ABOUT = 10,
        GAME_MODE_SETUP = 11,
        GAME_MODIFICATION_RULES = 12,
        TUTORIAL = 13,
        TOURNAMENT_TABLES = 14,
        TOURNAMENT_RESULTS = 15,
        TOURNAMENT_SCORES = 16,
        TOURNAMENT_FINAL_RESULT = 17,
        TOURNAMENT_TYPE_SETUP = 18,
        TOURNAMENT_DEPARTEMENTAL_SETUP = 19,
        TOURNAMENT_REGIONAL_SETUP = 20,
        TOURNAMENT_FINAL_SETUP = 21,
        RANKED_RULES = 22,
        DAILY_DEAL = 23,
        GAME_SETUP_ONLINE = 24,
        GAME_ONLINE_RULES = 25,
    };
    static constexpr int MENUS_COUNT = 26;
    // The value a stored integer names, absent outside the enumeration.
    static std::optional<Menus> MenuFromInt(int value);
    // The value of an enumeration name ("AVATAR_EDITOR"), absent for any other text.
    static std::optional<Menus> MenuFromName(std::string_view name);

    static constexpr const char* MENU_SCENE = "Menu";
    static constexpr const char* GAME_SCENE = "GorlakGame";

    explicit GorlakMenuManagerScript(AppContext& context);
    ~GorlakMenuManagerScript() override;

    static GorlakMenuManagerScript* GorlakInstance();
    // Each program panel enters its value and its name here when it starts.
    static std::map<Menus, std::string>& MenuNames();

    using KovoMenuManagerScript::NavigateTo;
    // Opens the menu's panel; a menu without a registered panel is not opened.
    static void NavigateTo(Menus menu);
    // Whether a panel answers the menu in this scene.
    bool HasPanel(Menus menu) const;
    // Opens the menu, or, when its screen is not part of this build yet, says so.
    void NavigateToOrComingSoon(Menus menu);

    MenuHeaderScript* MenuHeader = nullptr;
    KovoCoinCounterScript* TokenCounter = nullptr;
    TokenStorePanelScript* TokenStore = nullptr;
    RatePanelScript* RatePanel = nullptr;
    OtherGamesListScript* OtherGames = nullptr;
    scene::Element* AppPausePanel = nullptr;
    // The offline game being set up.
    GameConfiguration NewGameConfiguration;

    void SetupAndShowHeader(const std::string& title);
    void HideHeader();
    void ShowTokenCounter();
    void HideTokenCounter();
    void ShowUpTokenStore();
    void NotEnoughTokens();
    // The localised text of `key` in one box with one button.
    void ShowInfo(const std::string& key);
    // Tells the player once when saved data could not be read whole.
    void ShowDamageNoticeIfAny();

    std::vector<scene::Element*> FocusScopes() override;

protected:
    void KovoStart() override;
    void Pause(bool paused) override;
    void Navigate() override;
    bool DismissOverlay() override;
    void OnScreenWidthChanged(float width) override;

private:
    void RunOneTimeStartUp();
    void BuildSharedParts();
    void BuildTokenCounter();
    void BuildPausePanel();

    scene::Sprite* m_background = nullptr;
};

// The panel names of the program's menus, one list per app.
struct GorlakMenuNames {
    std::map<GorlakMenuManagerScript::Menus, std::string> names;
};

}  // namespace zenarch
