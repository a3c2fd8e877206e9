#pragma once

#include <array>
#include <string>

#include "ui/menus/gorlak_menu_panel.h"
#include "ui/menus/menu_widgets.h"

namespace zenarch {

// The tournament's poster: the city, a title picture, the championship's name, today's
// date, the three prizes and the entry fee.
class TournamentPosterScript : public scene::Element {
public:
    static constexpr std::array<const char*, 3> TitleSprites = {"Tournament_Poster_Laurel",
                                                                "Tournament_Poster_Cards", "Menu_Trophy"};

    explicit TournamentPosterScript(AppContext& context);
    // The current tournament's poster, with a city and a picture drawn anew.
    void Setup();

    scene::Label* CityLabel = nullptr;
    scene::Sprite* TitleSprite = nullptr;
    scene::Label* CompetitionLabel = nullptr;
    scene::Label* DateLabel = nullptr;
    std::array<scene::Label*, 3> PrizeLabels{};
    scene::Label* EntrancePriceLabel = nullptr;

    // The city of the current tournament, drawn as the poster does.
    static std::string ChooseCity();
    // Upper case of the Latin letters, accented ones included ("Saint-Étienne" → "SAINT-ÉTIENNE").
    static std::string UpperCase(const std::string& text);

private:
    AppContext& m_context;
};

// The poster and the registration.
class TournamentFinalSetupMenuScript : public GorlakMenuPanel {
public:
    explicit TournamentFinalSetupMenuScript(AppContext& context);

    TournamentPosterScript* Poster = nullptr;
    menus::MenuButton* RegisterButton = nullptr;
    void Register();

protected:
    void OnNavigatedTo() override;
    void OnNavigateFrom(NavigationEvent& event) override;
};

}  // namespace zenarch
