/*
 * Checks which city name a tournament poster picks for the current tournament record, and how it
 * turns a name into capitals. The city tests write the type and place identifier into the shared
 * record through Place, since ChooseCity takes no arguments and works from what is stored. The
 * text test needs no context and so uses no fixture.
 */
#include <gtest/gtest.h>

#include "platform/app_context.h"
#include "tournament/tournoi_manager_script.h"
#include "ui/tournament/tournament_final_setup_menu_script.h"

namespace zenarch {
namespace {

class TournamentPosterTest : public ::testing::Test {
protected:
    void Place(TournamentCompetition type, std::string id) {
        TournoiGameData& record = TournoiGameData::Current();
        record.TournamentType = type;
        record.TournamentPlaceId = std::move(id);
    }
    AppContext context{AppPaths{{}, ZENARCH_SOURCE_ASSETS}, 3};
    AppContext::Scope active{context};
};

TEST_F(TournamentPosterTest, TheCityFallsBackToThePrefectureOrToTheStoredIdentifier) {
    struct Case {
        TournamentCompetition type;
        const char* id;
        const char* city;
    };
    const Case cases[] = {
        {TournamentCompetition::DEPARTEMENTAL, "75", "Paris"},  // its one town is empty
        {TournamentCompetition::DEPARTEMENTAL, "99", "99"},     // no longer in the data
        {TournamentCompetition::REGIONAL, "5", "Rennes"},
        {TournamentCompetition::REGIONAL, "77", "77"},
    };
    for (const Case& c : cases) {
        Place(c.type, c.id);
        // Twelve calls for one record, so that an answer that varies from call to call would be
        // caught.
        for (int draw = 0; draw < 12; ++draw) EXPECT_EQ(TournamentPosterScript::ChooseCity(), c.city) << c.id;
    }
    context.Texts().SetCurrentLanguage(Localization::ENGLISH);
    Place(TournamentCompetition::NATIONAL, "");
    EXPECT_EQ(TournamentPosterScript::ChooseCity(), context.Texts().Get("LocalCompetitionLocation"));
}

TEST(TournamentPosterText, UpperCaseKeepsTheAccents) {
    EXPECT_EQ(TournamentPosterScript::UpperCase("Saint-Étienne"), "SAINT-ÉTIENNE");
    EXPECT_EQ(TournamentPosterScript::UpperCase("Nîmes"), "NÎMES");
    EXPECT_EQ(TournamentPosterScript::UpperCase("Pékin"), "PÉKIN");
    EXPECT_EQ(TournamentPosterScript::UpperCase("Cœur"), "CŒUR");
    // ÿ is U+00FF but its capital is U+0178, so the fixed offset of 32 that turns é into É does
    // not work here.
    EXPECT_EQ(TournamentPosterScript::UpperCase("L'Haÿ-les-Roses"), "L'HAŸ-LES-ROSES");
}

}  // namespace
}  // namespace zenarch
