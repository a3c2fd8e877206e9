// The table shows who is who for the whole game: last round's titles on the seats, the seat
// that leads named in the banner, one name per seat, and score panels that fit every screen.
#include <gtest/gtest.h>

#include <set>

#include "game/game_save.h"
#include "platform/scene/screen.h"
#include "profile/kovo_player.h"
#include "profile/session.h"
#include "ui/table_scene_fixture.h"

namespace zenarch {
namespace {

class TableTitles : public TableSceneTest {
protected:
    // A quick-play game saved after one round of `ranks` (place by game index).
    void SaveFirstRound(std::vector<std::int32_t> ranks) {
        // The save must be in place before OpenTable, and the player count given there should
        // match the number of ranks, since PlayersCount is taken from them. It is read from the
        // round because the argument has been moved into it.
        GameSave save;
        RoundScore round;
        round.Ranks = std::move(ranks);
        save.Scores = std::vector<RoundScore>{round};
        save.PlayersCount = static_cast<std::int32_t>(round.Ranks.size());
        save.DealerIndex = 1;
        save.RoundLimit = 5;
        GameSave::Save(context, save, GameSave::QUICKPLAY_PREFIX);
        // Asks the next table to take up the saved game, so that it starts with one round already
        // scored.
        Session::Current().LoadExistingGame = true;
    }
    // A hidden badge reads as an empty string, so one comparison covers both the text and whether
    // it is on show.
    std::string BadgeText(int seat) {
        SeatTitleBadge& badge = Scene().Seat(seat).TitleBadge();
        return Shown(&badge) ? badge.Label().Text() : "";
    }
};

TEST_F(TableTitles, TheSeatsShowLastRoundsTitlesThroughTheNextRoundAndNoneInTheFirst) {
    OpenTable(4, 5);
    Frames(2);
    for (int seat = 0; seat < 4; ++seat) EXPECT_EQ(BadgeText(seat), "") << "no title before a round ends";
    // The first table is left for the menu, so that the second opens as a newly loaded scene with
    // the saved round behind it.
    scenes.LoadScene(GorlakGameSceneScript::MENU_SCENE_NAME);
    Frames(1);

    // Places by game index: 0 is Zenarch, 1 Vice-Zenarch, 2 Vice-Gorlak and 3 Gorlak. Seat 1 has
    // place 2 and so must show Vice-Gorlak.
    SaveFirstRound({0, 2, 3, 1});
    OpenTable(4, 5);
    Frames(2);
    const std::string expected[] = {"Zenarch", "Vice-Gorlak", "Gorlak", "Vice-Zenarch"};
    for (int frame = 0; frame < 30 * 20 && Table().CurrentGameState() != GameState::GAME; ++frame) {
        // When the human owes cards the exchange waits for his choice, and nothing here makes it.
        // The loop stops there, which is already inside the next round, and the badges are read at
        // that point.
        if (Scene().ExchangePanel().IsShown() && Table().HumanPlayerScript().CardsToExchangeCount > 0) break;
        Frames(1);
    }
    for (int seat = 0; seat < 4; ++seat) EXPECT_EQ(BadgeText(seat), expected[seat]) << seat;
}

TEST_F(TableTitles, TheBannerNamesTheSeatThatLeadsTheRoundWithItsTitle) {
    SaveFirstRound({3, 2, 0, 1});  // the human last: he gives his best cards, then leads
    OpenTable(4, 5);
    std::string banner;
    // Runs for at most 20 s and confirms the exchange for the human on the way. The text is read
    // after every frame because later banners replace it.
    for (int frame = 0; frame < 30 * 20 && banner.find("starts") == std::string::npos; ++frame) {
        if (Scene().ExchangePanel().IsShown() && Scene().ExchangePanel().ValidateButton().Interactable())
            Tap(Scene().ExchangePanel().ValidateButton());
        Frames(1);
        banner = Scene().GameStatus().Text();
    }
    // The whole text is compared, so the name, the title and the wording must all fit the place 3
    // that was saved for the human.
    EXPECT_EQ(banner, Table().HumanPlayerScript().Name() + ", the Gorlak, starts");
}

TEST_F(TableTitles, NamesAtATableAreDistinctEvenWhenTheStoredNamesAreNot) {
    KovoPlayer::Current().Name = "Emily";
    for (auto& name : Settings::Current().GorlakPlayersNames) name = "Emily";
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        // Reseeding before the table opens varies the draw of replacement names from run to run,
        // while each seed can be repeated on its own.
        context.Random().Seed(seed);
        OpenTable(7, 5);
        std::set<std::string> names;
        for (const GorlakPlayerScript* seat : Table().Players()) names.insert(seat->Name());
        // A set drops duplicates, so seven entries mean seven different names although every
        // stored name was "Emily".
        EXPECT_EQ(names.size(), 7u) << "seed " << seed;
        EXPECT_EQ(Table().HumanPlayerScript().Name(), "Emily") << "the human keeps his own";
        scenes.LoadScene(GorlakGameSceneScript::MENU_SCENE_NAME);
        Frames(1);
    }
}

TEST_F(TableTitles, AFirstLaunchDrawsDistinctNamesForTheComputerPlayers) {
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        // Each seed gets an app of its own with an in-memory store, hence no saved names. The
        // scope makes it the active one for Settings; being declared after the app, it ends first
        // and hands back to the fixture's.
        AppContext fresh{AppPaths{{}, ZENARCH_SOURCE_ASSETS}, seed};
        AppContext::Scope scope(fresh);
        Settings::Load();
        const auto& drawn = Settings::Current().GorlakPlayersNames;
        EXPECT_EQ(std::set<std::string>(drawn.begin(), drawn.end()).size(), drawn.size()) << "seed " << seed;
    }
}

// Every column of the score panel, its texts whole, inside the screen: names, titles and
// totals for 3 to 7 seats from 800 x 600 to 2560 x 1080.
TEST_F(TableTitles, TheScorePanelFitsEveryScreenAndSeatCount) {
    struct Size {
        int width, height;
    };
    for (const Size size : {Size{800, 600}, Size{1280, 720}, Size{1920, 1080}, Size{2560, 1080}}) {
        // The window is resized before the table opens, so the scene is laid out for this size
        // from the start.
        context.Get<scene::Screen>().SetWindowPixels(size.width, size.height);
        for (int players = 3; players <= 7; ++players) {
            OpenTable(players, 5);
            ScoreTotalScript& panel = Scene().ScorePanel();
            std::vector<std::string> names;
            RoundScore round;
            for (int g = 0; g < players; ++g) {
                names.push_back(g == 0 ? "Secrétaire" : "Gorlakovitch");
                // The places run backwards: with four players they are 3, 2, 1, 0. The human is
                // last out and the last seat first, which gives the gains of +0 and +3 checked
                // below.
                round.Ranks.push_back(players - 1 - g);
            }
            std::vector<int> totals(static_cast<std::size_t>(players), 100);
            // The same round is passed twice to give the panel more than one line; the totals have
            // three digits and the names are long, to strain the column widths.
            panel.SetupAndShow(names, {round, round}, totals, true, TableButtonSet::Local, "Gorlakovitch");
            Frames(15);
            const scene::Rect screen = context.Get<scene::Screen>().Bounds();
            const std::string where = std::to_string(size.width) + "x" + std::to_string(size.height) + ", " +
                                      std::to_string(players) + " seats";
            EXPECT_GE(panel.WorldBounds().Left(), screen.Left()) << where;
            EXPECT_LE(panel.WorldBounds().Right(), screen.Right()) << where;
            ScoreTotalGridScript& grid = panel.ScoreSummaryGrid();
            // The header, the first round and the totals hold the names, the titles and the sums,
            // so each kind of text is measured.
            for (ScoreTotalGridRowScript* row : {&grid.HeaderRow(), grid.Rows()[0], &grid.TotalRow()})
                for (ScoreTotalGridElementScript* cell : row->Cells()) {
                    const scene::Rect text = cell->WorldBounds();
                    EXPECT_GE(text.Left(), panel.WorldBounds().Left()) << where << " " << cell->Text();
                    EXPECT_LE(text.Right(), panel.WorldBounds().Right()) << where << " " << cell->Text();
                    // Staying inside the panel is not enough: a text wider than its column would
                    // run into its neighbour, so it is also held to the cell width.
                    EXPECT_LE(cell->Size().x, grid.CellWidth()) << where << " " << cell->Text();
                }
            const auto gains = grid.RoundPointsRow().Cells();
            ASSERT_EQ(static_cast<int>(gains.size()), players);
            EXPECT_EQ(gains[0]->Text(), "+0") << "the last out";
            EXPECT_EQ(gains.back()->Text(), "+" + std::to_string(players - 1)) << "the first out";
            // Back to the menu, so that the next count or window size gets a newly loaded table.
            scenes.LoadScene(GorlakGameSceneScript::MENU_SCENE_NAME);
            Frames(1);
        }
    }
}

}  // namespace
}  // namespace zenarch
