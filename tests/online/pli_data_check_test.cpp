/*
 * Pins down which trick snapshots PliDataFault accepts: it returns an empty optional for a sound
 * one and some value for a spoiled one. Snapshot() builds a sound one, which is checked as it
 * stands and then built afresh for each case, so no damage carries over to the next. The number of
 * seats and the receiving seat are passed beside the data.
 */
#include "online/pli_data_check.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace zenarch {
namespace {

CardRef C(Card::COLOR color, int value) {
    // The colour sits in the low three bits and the value above them: value 13 gives 104 plus the
    // colour.
    return Card::FromByte(static_cast<std::uint8_t>(int(color) | value << 3));
}

// Seat 2 of four is to play.
PliData Snapshot() {
    // The parts must agree: no card appears twice, and seats 1 and 3, which hold the first two
    // places in Ranks, have empty hands. -1 marks a place not yet taken.
    PliData data;
    data.TargetGameIndex = 2;
    data.PlayersHand = {CardList{C(Card::COLOR::COEUR, 3)}, CardList{},
                        CardList{C(Card::COLOR::PIC, 13), C(Card::COLOR::TREFLE, 2)}, CardList{}};
    data.PlayedCards = CardList{C(Card::COLOR::CARREAU, 7)};
    data.PliCards = CardList{C(Card::COLOR::COEUR, 10)};
    data.Ranks = {1, 3, -1, -1};
    data.PassedPlayers = {0};
    return data;
}

TEST(PliDataCheck, AcceptsOnlyASoundSnapshotForTheReceiver) {
    EXPECT_EQ(PliDataFault(Snapshot(), 4, 2), std::nullopt);
    struct Case {
        const char* what;
        std::function<void(PliData&)> spoil;
        // Matches the snapshot's target, so the other faults are tested alone. The off-table case
        // sets target and receiver both to 4, so a mismatch between them cannot explain its
        // refusal.
        int receiver = 2;
    };
    const std::vector<Case> cases = {
        {"meant for another seat", [](PliData&) {}, 1},
        {"target off the table", [](PliData& d) { d.TargetGameIndex = 4; }, 4},
        {"three hands", [](PliData& d) { d.PlayersHand.pop_back(); }},
        {"five places", [](PliData& d) { d.Ranks.push_back(-1); }},
        {"a card in two hands", [](PliData& d) { d.PlayersHand[1].Add(C(Card::COLOR::PIC, 13)); }},
        {"a card in a hand and the pile", [](PliData& d) { d.PlayedCards.Add(C(Card::COLOR::COEUR, 3)); }},
        {"a card twice on the trick", [](PliData& d) { d.PliCards.Add(C(Card::COLOR::COEUR, 10)); }},
        {"a joker", [](PliData& d) { d.PliCards.Add(Card::FromByte(4)); }},
        {"a seat in two places", [](PliData& d) { d.Ranks[2] = 1; }},
        {"a place of seat 4", [](PliData& d) { d.Ranks[2] = 4; }},
        {"seat 4 passed", [](PliData& d) { d.PassedPlayers.push_back(4); }},
        {"seat -1 passed", [](PliData& d) { d.PassedPlayers.push_back(-1); }},
    };
    for (const Case& c : cases) {
        PliData data = Snapshot();
        c.spoil(data);
        EXPECT_NE(PliDataFault(data, 4, c.receiver), std::nullopt) << c.what;
    }
}

}  // namespace
}  // namespace zenarch
