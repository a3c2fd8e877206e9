/*
 * Covers the tables of French départements and regions in two ways. The fixture tests read the
 * shipped data through the lists, getById and the label functions, while the parse tests pass
 * short texts straight to PlacesData. A parser returns the lines it could use and adds one entry
 * to `skipped` for each line it turned down, so both counts are checked together.
 */
#include <gtest/gtest.h>

#include <set>

#include "profile/profile_fixture.h"
#include "tournament/places_data.h"

namespace zenarch::testing {
namespace {

using PlacesDataTest = ProfileTest;

TEST_F(PlacesDataTest, ShippedDataHoldsEveryDepartementAndRegionsZeroToTwentyOne) {
    const std::vector<Departement>& departements = Departement::List();
    EXPECT_EQ(departements.size(), 101u);
    std::set<std::string> ids;
    for (const Departement& place : departements) {
        EXPECT_FALSE(place.Name.empty()) << place.Id;
        EXPECT_FALSE(place.Prefecture.empty()) << place.Id;
        ids.insert(place.Id);
    }
    // A repeated identifier would collapse in the set and make it smaller than the list.
    EXPECT_EQ(ids.size(), departements.size()) << "identifiers are unique";
    for (const char* id : {"01", "2A", "2B", "75", "95", "971", "972", "973", "974", "976"})
        EXPECT_TRUE(ids.count(id)) << id;
    // Corsica is listed as 2A and 2B, so the number 20 must not appear.
    EXPECT_FALSE(ids.count("20"));
    ASSERT_NE(Departement::getById("2A"), nullptr);
    EXPECT_EQ(Departement::getById("2A")->Prefecture, "Ajaccio");

    const std::vector<FranceRegion>& regions = FranceRegion::List();
    ASSERT_EQ(regions.size(), 22u);
    // A region's identifier is its position in the list written as text, so reordering or removing
    // a line in the data breaks this.
    for (std::size_t i = 0; i < regions.size(); ++i) EXPECT_EQ(regions[i].Id, std::to_string(i));
    EXPECT_EQ(FranceRegion::getById("5")->Name, "Bretagne");
    EXPECT_EQ(FranceRegion::getById("22"), nullptr);
    EXPECT_FALSE(LogMentions("Places data"));
}

TEST(PlacesDataParse, LinesThatCannotBePlacesAreSkippedWithTheirReason) {
    struct Case {
        const char* text;
        std::size_t kept;
        std::size_t skipped;
    };
    // Windows line ends and blank lines are accepted and not counted as skipped. The field for the
    // towns must exist but may be empty: "02;Aisne;Laon;" is kept, while "01;Ain;Bourg-en-Bresse"
    // without its last semicolon is skipped.
    const Case departements[] = {
        {"01;Ain;Bourg-en-Bresse;Oyonnax,Belley\r\n\r\n02;Aisne;Laon;Soissons\n", 2, 0},
        {"01;Ain;Bourg-en-Bresse\n02;Aisne;Laon;\n", 1, 1},
        {"Ain\n;;;\n", 0, 2},
    };
    for (const Case& c : departements) {
        std::vector<std::string> skipped;
        EXPECT_EQ(PlacesData::ParseDepartements(c.text, &skipped).size(), c.kept) << c.text;
        EXPECT_EQ(skipped.size(), c.skipped) << c.text;
    }
    // Identifiers run from 0 to 21, and both ends are kept. The four refused lines are one above
    // the range, one below it, one that is no number and one without its third field.
    const Case regions[] = {
        {"0,Alsace,Strasbourg\n21,Rhône-Alpes,Lyon", 2, 0},
        {"22,Nowhere,Town\n-1,Less,Town\nx,Word,Town\n3,Basse-Normandie\n", 0, 4},
    };
    for (const Case& c : regions) {
        std::vector<std::string> skipped;
        EXPECT_EQ(PlacesData::ParseRegions(c.text, &skipped).size(), c.kept) << c.text;
        EXPECT_EQ(skipped.size(), c.skipped) << c.text;
    }
}

TEST(PlacesDataParse, TownsKeepEmptyPiecesAndStoredPlacesMissingShowTheirIdentifier) {
    const std::vector<Departement> list =
        PlacesData::ParseDepartements("75;Paris;Paris;\n13;BdR;Marseille;Aix,,Arles");
    ASSERT_EQ(list.size(), 2u);
    // An empty field gives one empty town, not an empty list, just as the gap in "Aix,,Arles"
    // keeps its place as the second of three.
    EXPECT_EQ(list[0].Cities, std::vector<std::string>{""});
    EXPECT_EQ(list[1].Cities, (std::vector<std::string>{"Aix", "", "Arles"}));
}

// An identifier that is not in the data, such as 99 or region 40, comes back unchanged, so a
// stored place always has something to show.
TEST_F(PlacesDataTest, LabelOfAStoredPlaceFallsBackToItsIdentifier) {
    EXPECT_EQ(PlacesData::DepartementLabel("29"), "Finistère");
    EXPECT_EQ(PlacesData::DepartementLabel("99"), "99");
    EXPECT_EQ(PlacesData::RegionLabel("8"), "Corse");
    EXPECT_EQ(PlacesData::RegionLabel("40"), "40");
}

}  // namespace
}  // namespace zenarch::testing
