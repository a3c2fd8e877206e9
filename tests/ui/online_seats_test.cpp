// The seats of an online table on the scene graph: hidden while the table joins its room and
// in the lobby (which lists the players itself), shown from the deal on.
#include <gtest/gtest.h>

#include <set>

#include "table_scene_fixture.h"
#include "ui/online/online_screen_scenes.h"

namespace zenarch {
namespace {

class OnlineSeatsTest : public TableSceneTest {
protected:
    OnlineSeatsTest() { RegisterOnlineScreenScenes(context, scenes); }

    // Which of the seven seats show, as a set of visual indices.
    std::set<int> ShownSeats() {
        std::set<int> shown;
        for (int seat = 0; seat < 7; ++seat)
            if (Shown(&Scene().Seat(seat))) shown.insert(seat);
        return shown;
    }
};

bool IsBeforeTheDeal(GameState state) {
    return state == GameState::JOINING_GAME || state == GameState::INIT_MASTER ||
           state == GameState::INIT_CLIENT || state == GameState::LOBBY;
}

// Three computer peers join the player's room, the full lobby counts down and the game is
// dealt: every frame before the deal shows no seat, the deal shows the four of the table.
TEST_F(OnlineSeatsTest, SeatsStayHiddenUntilTheDealThenTheTablesSeatsShow) {
    scenes.LoadScene("OnlineLobbyFull");
    Frames(1);  // the table starts
    std::set<GameState> seenBefore;
    constexpr int MAX_FRAMES = 30 * 30;  // the lobby starts a full table within 10 s
    int frame = 0;
    for (; frame < MAX_FRAMES && Table().CurrentGameState() < GameState::DEAL; ++frame) {
        const GameState state = Table().CurrentGameState();
        if (IsBeforeTheDeal(state)) {
            seenBefore.insert(state);
            ASSERT_EQ(ShownSeats(), std::set<int>{}) << GameStateName(state);
        }
        Frames(1);
    }
    ASSERT_LT(frame, MAX_FRAMES) << "the game never started, still in "
                                 << GameStateName(Table().CurrentGameState());
    EXPECT_TRUE(seenBefore.count(GameState::JOINING_GAME));
    EXPECT_TRUE(seenBefore.count(GameState::LOBBY));
    Frames(5);
    EXPECT_EQ(ShownSeats(), (std::set<int>{0, 1, 2, 3}));
}

}  // namespace
}  // namespace zenarch
