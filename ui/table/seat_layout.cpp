#include "ui/table/seat_layout.h"

#include <algorithm>
#include <cmath>

#include "ui/table/table_look.h"
#include "ui/table_scene_constants.h"

namespace zenarch::table_look {
namespace {

constexpr float PI = 3.14159265358979f;
// Seats nearer than this to the vertical axis open their bubble downwards, into the table.
constexpr float BUBBLE_BOTTOM_ZONE = 0.3f;  // share of the ring's half-width
// The glow of the seat to play, grown with its plate, must stay on screen too.
constexpr float SEAT_SCREEN_MARGIN =
    (SEAT_GLOW_SIZE.x * TableScene::ActivePlayerScale - SEAT_PLATE_SIZE.x) / 2 + 8.0f;

}  // namespace

std::vector<float> SeatAngles(int playerCount) {
    // Spread wider as the table fills, and keep the lowest seats above the hand's row.
    switch (playerCount) {
        case 4:
            return {180.0f, 90.0f, 0.0f};
        case 5:
            return {186.0f, 124.0f, 56.0f, -6.0f};
        case 6:
            return {188.0f, 139.0f, 90.0f, 41.0f, -8.0f};
        case 7:
            return {188.0f, 150.0f, 110.0f, 70.0f, 30.0f, -8.0f};
        default:
            return {150.0f, 30.0f};
    }
}

std::vector<SeatPlace> SeatLayout(int playerCount, float screenWidth) {
    std::vector<SeatPlace> seats;
    seats.push_back({{0.0f, TableScene::HUMAN_SEAT_Y},
                     {-screenWidth / 2 + HUMAN_PLATE_FROM_LEFT.x, HUMAN_PLATE_FROM_LEFT.y},
                     BubbleSide::Left});
    // Narrow screens pull the ring in so that the side seats' plates stay whole.
    const float ringX = std::min({screenWidth * SEAT_RING_X_SHARE, SEAT_RING_MAX_X,
                                  screenWidth / 2 - SEAT_PLATE_SIZE.x / 2 - SEAT_SCREEN_MARGIN});
    for (float degrees : SeatAngles(playerCount)) {
        const float radians = degrees * PI / 180.0f;
        const scene::Vec2 at{ringX * std::cos(radians), TABLE_CENTRE_Y + SEAT_RING_Y * std::sin(radians)};
        BubbleSide side = BubbleSide::Bottom;
        if (at.x < -ringX * BUBBLE_BOTTOM_ZONE) side = BubbleSide::Left;
        if (at.x > ringX * BUBBLE_BOTTOM_ZONE) side = BubbleSide::Right;
        const StateTagSide tag = std::sin(radians) < 0.0f ? StateTagSide::Above : StateTagSide::Below;
        seats.push_back({at, {}, side, tag});
    }
    return seats;
}

}  // namespace zenarch::table_look
