/*
 * Shows the poster of the tournament about to be entered and takes the registration for it. Each
 * time the panel is shown, the poster refills its labels from the current tournament record and
 * from the prizes and costs of TokensData, then the entry cost goes on the button. Pressing that
 * button registers: too few tokens keep the player here, any other outcome leads to the tables.
 * Drawing a city needs an active AppContext, which the poster's setup provides with a Scope.
 */
#include "ui/tournament/tournament_final_setup_menu_script.h"

#include <fmt/format.h>

#include "platform/app_context.h"
#include "platform/scene/utf8.h"
#include "profile/tokens_data.h"
#include "tournament/localization_tools.h"
#include "tournament/places_data.h"
#include "tournament/tournament_progress.h"
#include "ui/tournament/tournament_look.h"

namespace zenarch {

namespace look = tournament_look;
using namespace menus;

namespace {

// A Latin-1 capital lies 32 below its small letter, so é (0xE9) becomes É (0xC9). 0xF7 is the
// division sign in the middle of that range and must stay as it is, while ÿ and œ have their
// capitals elsewhere. Other characters, ß among them, come back unchanged.
char32_t UpperCodePoint(char32_t c) {
    if (c >= U'a' && c <= U'z') return c - 32;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
    if (c == 0xFF) return 0x178;   // ÿ
    if (c == 0x153) return 0x152;  // œ
    return c;
}

// An id with no known place is returned as it is, so the poster still has a text to show.
std::string DepartementCity(AppContext& context, const std::string& id) {
    const Departement* place = Departement::getById(id);
    if (!place) return id;
    // One draw value, 1, selects a town from the list; the other values, an empty list or an empty
    // name lead to the prefecture. Passing size() as the bound below relies on Range leaving its
    // upper bound out.
    if (context.Random().Range(0, 4) == 1 && !place->Cities.empty()) {
        const std::string& town = place->Cities[static_cast<std::size_t>(
            context.Random().Range(0, static_cast<int>(place->Cities.size())))];
        if (!town.empty()) return town;
    }
    return place->Prefecture;
}

}  // namespace

// Works on code points, not bytes: NextCodePoint moves pos past a whole character, which is why
// the loop has no step of its own.
std::string TournamentPosterScript::UpperCase(const std::string& text) {
    std::string upper;
    for (std::size_t pos = 0; pos < text.size();)
        scene::AppendUtf8(upper, UpperCodePoint(scene::NextCodePoint(text, pos)));
    return upper;
}

// The place id is read according to the competition: a department, a region, or not at all for the
// two larger ones. Because of the random draws, two calls for the same tournament may give
// different cities.
std::string TournamentPosterScript::ChooseCity() {
    AppContext& context = AppContext::Active();
    const TournoiGameData& record = TournoiGameData::Current();
    switch (record.TournamentType) {
        case TournamentCompetition::DEPARTEMENTAL:
            return DepartementCity(context, record.TournamentPlaceId);
        case TournamentCompetition::REGIONAL: {
            const FranceRegion* region = FranceRegion::getById(record.TournamentPlaceId);
            return region ? region->ChefLieu : record.TournamentPlaceId;
        }
        case TournamentCompetition::NATIONAL:
            if (!context.Texts().IsFrench()) return context.Texts().Get("LocalCompetitionLocation");
            return std::string(TournoiManagerScript::FranceCupCities[static_cast<std::size_t>(
                context.Random().Range(0, static_cast<int>(TournoiManagerScript::FranceCupCities.size())))]);
        case TournamentCompetition::INTERNATIONAL:
            break;
    }
    return TournoiManagerScript::GetWorldCupCity();
}

TournamentPosterScript::TournamentPosterScript(AppContext& context)
    : scene::Element("TournamentPoster"), m_context(context) {
    auto& plate = AddMenuSprite(*this, "Plate", SPRITE_WINDOW, {0, 0}, look::POSTER_SIZE, look::POSTER_FILL);
    plate.SetNinePatchBorder({48, 48, 48, 48});
    // Heights are counted down from the top edge, at 400 for a poster 800 high: the city sits at
    // 310, the first prize line at -130 and the third at -234.
    const float top = look::POSTER_SIZE.y / 2;
    CityLabel = &AddMenuLabel(*this, "CityLabel", {}, {0, top - 90}, look::CITY_FONT_SIZE, look::POSTER_RED);
    TitleSprite =
        &AddMenuSprite(*this, "TitleSprite", TitleSprites[0], {0, top - 230}, look::POSTER_TITLE_SIZE);
    CompetitionLabel = &AddMenuLabel(*this, "CompetitionLabel", {}, {0, top - 360}, TITLE_FONT_SIZE * 0.8f,
                                     look::POSTER_INK);
    CompetitionLabel->SetWrapWidth(look::POSTER_SIZE.x - 80);
    DateLabel = &AddMenuLabel(*this, "DateLabel", {}, {0, top - 440}, BODY_FONT_SIZE, look::POSTER_INK);
    for (std::size_t i = 0; i < PrizeLabels.size(); ++i)
        PrizeLabels[i] = &AddMenuLabel(*this, "PrizeLabel" + std::to_string(i), {},
                                       {0, top - 530 - look::PRIZE_LINE_HEIGHT * static_cast<float>(i)},
                                       BODY_FONT_SIZE, look::POSTER_INK);
    EntrancePriceLabel =
        &AddMenuLabel(*this, "EntrancePriceLabel", {}, {0, -top + 60}, BODY_FONT_SIZE, look::POSTER_RED);
    // This raises every child, the plate included, so the plate must go back to 0 afterwards to
    // stay behind the texts.
    for (const auto& child : Children()) child->SetDepth(1);
    plate.SetDepth(0);
}

void TournamentPosterScript::Setup() {
    // ChooseCity finds its context through AppContext::Active(), so the scope has to come first.
    AppContext::Scope active(m_context);
    const Localization& texts = m_context.Texts();
    const TournoiGameData& record = TournoiGameData::Current();
    CityLabel->SetText(UpperCase(ChooseCity()));
    TitleSprite->SetSpriteName(TitleSprites[static_cast<std::size_t>(
        m_context.Random().Range(0, static_cast<int>(TitleSprites.size())))]);
    CompetitionLabel->SetText(record.TournamentName());
    DateLabel->SetText(LocalizationTools::FormatPosterDate(LocalizationTools::Today(), texts.IsFrench()));
    const std::array<int, 3> prizes = TokensData::GetTournamentPrizes(record.TournamentType);
    for (std::size_t i = 0; i < PrizeLabels.size(); ++i)
        PrizeLabels[i]->SetText(fmt::format("-{}{}: {} {}", i + 1,
                                            LocalizationTools::GetRankingLabel(static_cast<int>(i) + 1),
                                            prizes[i], texts.Get("MoneyName")));
    EntrancePriceLabel->SetText(fmt::format("{} {} {}", texts.Get("TournamentRegistration"),
                                            TokensData::GetTournamentAccessCost(record.TournamentType),
                                            texts.Get("MoneyName")));
}

TournamentFinalSetupMenuScript::TournamentFinalSetupMenuScript(AppContext& context)
    : GorlakMenuPanel(context, "TournamentFinalSetup", Menus::TOURNAMENT_FINAL_SETUP) {
    Poster = &AddChild<TournamentPosterScript>(context);
    Poster->SetPosition(0, look::POSTER_Y);
    // Scaling the whole element shrinks the 900 by 800 poster to 756 by 672 without touching its
    // inner layout.
    Poster->SetScale(0.84f);
    RegisterButton = &AddMenuButton(*this, "RegisterButton", {}, {0, look::REGISTER_BUTTON_Y},
                                    WhenInteractive([this] { Register(); }), ButtonStyle::Primary);
    RegisterButton->SetDepth(2);
}

void TournamentFinalSetupMenuScript::OnNavigatedTo() {
    AppContext::Scope active(Context());
    Gorlak().ShowTokenCounter();
    Poster->Setup();
    // Written on each showing, not in the constructor, because the cost follows the competition
    // chosen since.
    RegisterButton->SetText(
        fmt::format("{} {}", Text("TournamentRegisterButton"),
                    TokensData::GetTournamentAccessCost(TournoiGameData::Current().TournamentType)));
}

void TournamentFinalSetupMenuScript::OnNavigateFrom(NavigationEvent&) { Gorlak().HideTokenCounter(); }

void TournamentFinalSetupMenuScript::Register() {
    AppContext::Scope active(Context());
    if (TournamentProgress::Register() == TournamentProgress::Registration::NotEnoughTokens)
        return Gorlak().NotEnoughTokens();
    Open(Menus::TOURNAMENT_TABLES);
}

}  // namespace zenarch
