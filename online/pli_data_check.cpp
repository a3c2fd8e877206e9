/*
 * Goes through a decoded snapshot and returns the text of the first fault it meets, changing
 * nothing, so a refusal leaves nothing to undo. The receiver and the list sizes are checked before
 * the contents. One set of card marks then runs through hands, pile and trick, which also catches
 * a card that lies in two of these places.
 */
#include "online/pli_data_check.h"

#include <array>

#include "game/seat_index_checks.h"
#include "online/wire_format.h"

namespace zenarch {
namespace {

// Marks the cards of `cards` in `seen`; false at the first card that is no card of the deck
// or was already marked.
bool MarkCards(const CardList& cards, std::array<bool, 256>& seen) {
    // A byte has 256 values, so the array has a slot for each and the byte can index it directly.
    // Marks stay set when the walk stops early.
    for (const CardRef& card : cards) {
        const std::uint8_t byte = card->ByteValue();
        if (!WireFormat::IsDeckCardByte(byte) || seen[byte]) return false;
        seen[byte] = true;
    }
    return true;
}

}  // namespace

std::optional<std::string> PliDataFault(const PliData& data, int playerCount, int receiverGameIndex) {
    if (data.TargetGameIndex != receiverGameIndex || !IsGameIndexOnTable(receiverGameIndex, playerCount))
        return "the snapshot is meant for seat " + std::to_string(data.TargetGameIndex);
    const auto seats = static_cast<std::size_t>(playerCount);
    if (data.PlayersHand.size() != seats || data.Ranks.size() != seats)
        return "not one hand and place per seat";
    std::array<bool, 256> seen{};
    for (const CardList& hand : data.PlayersHand)
        if (!MarkCards(hand, seen)) return "a card twice or no card of the deck in the hands";
    if (!MarkCards(data.PlayedCards, seen) || !MarkCards(data.PliCards, seen))
        return "a card twice or no card of the deck in the pile or the trick";
    std::array<bool, 256> finished{};
    for (std::int32_t seat : data.Ranks) {
        // -1 means that no seat has taken this place yet. It may stand in several places, whereas
        // a seat may hold only one: {2, -1, -1, -1} passes and {2, 2, -1, -1} is refused.
        if (seat == -1) continue;
        if (!IsGameIndexOnTable(seat, playerCount) || finished[static_cast<std::size_t>(seat)])
            return "a finishing place held by seat " + std::to_string(seat);
        finished[static_cast<std::size_t>(seat)] = true;
    }
    for (std::int32_t seat : data.PassedPlayers)
        if (!IsGameIndexOnTable(seat, playerCount)) return "seat " + std::to_string(seat) + " passed";
    return std::nullopt;
}

}  // namespace zenarch
