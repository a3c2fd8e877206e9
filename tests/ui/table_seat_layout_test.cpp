/*
 * Checks the pure geometry of the seats for 3 to 7 players, without loading a scene. Each test
 * asks SeatLayout for the places at a given screen width and works on plate centres measured from
 * the middle of the screen, x to the right and y upwards. The tests cover the order of the seats
 * and the side their bubbles take at one width, and the room for plates and status tags at four
 * aspect ratios. The overlap checks compare boxes by centre and size, so a change to a plate, tag
 * or button size can fail them without any change to the layout.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ui/table/seat_layout.h"
#include "ui/table/table_look.h"
#include "ui/table_scene_constants.h"

namespace zenarch::table_look {
namespace {

struct Screen {
    float width;
    const char* name;
};
// Widths for a height of 1080, the same height whose half, 540, bounds the plates below: 1440 /
// 1080 is 4:3 and 2520 / 1080 is 21:9.
constexpr Screen SCREENS[] = {{1440.0f, "4:3"}, {1728.0f, "16:10"}, {1920.0f, "16:9"}, {2520.0f, "21:9"}};

// Two plates of equal size overlap when their centres are closer than one plate on both axes. The
// comparison is strict, so plates that just touch do not count.
bool PlatesOverlap(scene::Vec2 a, scene::Vec2 b) {
    return std::fabs(a.x - b.x) < SEAT_PLATE_SIZE.x && std::fabs(a.y - b.y) < SEAT_PLATE_SIZE.y;
}

TEST(TableSeatLayout, EveryCountHasOneSeatPerPlayerWithTheHumanFirstAtTheBottomLeft) {
    for (int players = 3; players <= 7; ++players) {
        const auto seats = SeatLayout(players, 1920.0f);
        ASSERT_EQ(seats.size(), static_cast<std::size_t>(players)) << players;
        EXPECT_LT(seats[0].Plate().x, 0.0f);
        EXPECT_EQ(seats[0].position.x, 0.0f) << "the hand hangs from the middle";
        for (std::size_t i = 1; i < seats.size(); ++i) EXPECT_GT(seats[i].Plate().y, seats[0].Plate().y) << i;
    }
}

// Counts on either side of the range, 2 and 9, fall back to three seats instead of giving an empty
// layout.
TEST(TableSeatLayout, UnknownCountsGetTheThreeSeatTableAsTheControllerDoes) {
    EXPECT_EQ(SeatLayout(2, 1920.0f).size(), 3u);
    EXPECT_EQ(SeatLayout(9, 1920.0f).size(), 3u);
}

TEST(TableSeatLayout, TurnOrderRunsFromTheHumansLeftOverTheTopToHisRight) {
    for (int players = 3; players <= 7; ++players) {
        // One angle per computer seat, so one fewer than the players; the human has none. The
        // angles must strictly fall, which also rules out two seats at the same angle.
        const auto angles = SeatAngles(players);
        ASSERT_EQ(angles.size(), static_cast<std::size_t>(players - 1));
        for (std::size_t i = 1; i < angles.size(); ++i) EXPECT_LT(angles[i], angles[i - 1]) << players;
        const auto seats = SeatLayout(players, 1920.0f);
        EXPECT_LT(seats[1].Plate().x, 0.0f) << "next seat is on the left, " << players;
        EXPECT_GT(seats.back().Plate().x, 0.0f) << "last seat is on the right, " << players;
    }
}

TEST(TableSeatLayout, PlatesStayOnScreenAndNeverOverlapAtAnyAspect) {
    for (const Screen& screen : SCREENS) {
        for (int players = 3; players <= 7; ++players) {
            const auto seats = SeatLayout(players, screen.width);
            for (std::size_t i = 0; i < seats.size(); ++i) {
                const scene::Vec2 p = seats[i].Plate();
                // The centre's distance from the middle plus half the plate must stay within half
                // the screen; the absolute value covers both edges at once.
                EXPECT_LE(std::fabs(p.x) + SEAT_PLATE_SIZE.x / 2, screen.width / 2)
                    << screen.name << " " << i;
                EXPECT_LE(std::fabs(p.y) + SEAT_PLATE_SIZE.y / 2, 540.0f) << screen.name << " " << i;
                for (std::size_t j = i + 1; j < seats.size(); ++j)
                    EXPECT_FALSE(PlatesOverlap(p, seats[j].Plate()))
                        << screen.name << " " << players << " seats " << i << " and " << j;
            }
        }
    }
}

// The overlap test for boxes of different sizes: on both axes the centres must be closer than half
// the sum of the two sizes.
struct Box {
    scene::Vec2 centre, size;
    bool Overlaps(const Box& o) const {
        return std::fabs(centre.x - o.centre.x) < (size.x + o.size.x) / 2 &&
               std::fabs(centre.y - o.centre.y) < (size.y + o.size.y) / 2;
    }
};

// A seat's status tag ("Pass", a title as long as "Vice-Zenarch") must leave every other
// plate readable, the title badge on its upper edge included, and the human's Pass button
// free to press.
TEST(TableSeatLayout, StatusTagsCoverNoOtherPlateNorThePassButton) {
    constexpr scene::Vec2 LONGEST_TAG{230.0f, 60.0f};
    constexpr float TITLE_BADGE_RISE = 20.0f;
    // The badge rises 20 above the plate, but the box is centred on the plate, so it has to grow
    // by twice that, 40, to reach the badge's top. It therefore keeps 20 clear below the plate as
    // well.
    const scene::Vec2 plateWithBadge{SEAT_PLATE_SIZE.x, SEAT_PLATE_SIZE.y + 2 * TITLE_BADGE_RISE};
    for (const Screen& screen : SCREENS) {
        for (int players = 3; players <= 7; ++players) {
            const auto seats = SeatLayout(players, screen.width);
            // The human's seat sits at x 0, so adding half the width moves the reference to the
            // right edge of the screen, and the button's offset is counted from there. At 1920
            // that edge is 960.
            const scene::Vec2 pass =
                seats[0].position + scene::Vec2{screen.width / 2, 0.0f} + TableScene::PASS_BUTTON_POSITION;
            for (std::size_t i = 1; i < seats.size(); ++i) {
                const bool above = seats[i].stateTag == StateTagSide::Above;
                const Box tag{seats[i].Plate() + (above ? SEAT_STATE_ABOVE_POS : SEAT_STATE_POS),
                              LONGEST_TAG};
                const std::string where = std::string(screen.name) + " " + std::to_string(players) +
                                          " seats, seat " + std::to_string(i);
                EXPECT_FALSE(tag.Overlaps({pass, TableScene::PASS_BUTTON_SIZE})) << where;
                for (std::size_t j = 0; j < seats.size(); ++j) {
                    if (j == i) continue;
                    EXPECT_FALSE(tag.Overlaps({seats[j].Plate(), plateWithBadge})) << where << " on " << j;
                }
            }
        }
    }
}

TEST(TableSeatLayout, BubblesOpenTowardsTheMiddleOfTheTable) {
    for (int players = 3; players <= 7; ++players) {
        for (const SeatPlace& seat : SeatLayout(players, 1920.0f)) {
            // The side named by the bubble is the side the seat is on: a Left bubble belongs to a
            // seat left of the middle. Seats with another bubble side are not constrained here.
            if (seat.bubble == BubbleSide::Left) {
                EXPECT_LT(seat.Plate().x, 0.0f);
            } else if (seat.bubble == BubbleSide::Right) {
                EXPECT_GT(seat.Plate().x, 0.0f);
            }
        }
    }
}

}  // namespace
}  // namespace zenarch::table_look
