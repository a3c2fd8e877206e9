/*
 * Turns each table event into one line of JSON and hands it to the sink through Emit. Every object
 * is built by string concatenation: the event name comes first, then the members in a fixed order,
 * with small helpers rendering integers, booleans, number lists and card lists. The writer keeps
 * no state between events, so the order of the lines is the order of the calls.
 */
#include "game/game_log_writer.h"

#include "core/card_list.h"

namespace zenarch {
namespace {

// The fields are numbers, booleans and lists of numbers only: nothing needs escaping.
std::string Cards(const CardList& cards) {
    std::string text = "[";
    // The comma goes before each element but the first, so no trailing comma can appear and an
    // empty list gives "[]".
    for (int i = 0; i < cards.Count(); ++i) {
        if (i > 0) text += ',';
        text += std::to_string(cards[i]->ByteValue());
    }
    return text + "]";
}

std::string Numbers(const std::vector<int>& numbers) {
    std::string text = "[";
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (i > 0) text += ',';
        text += std::to_string(numbers[i]);
    }
    return text + "]";
}

// Spelled out because std::to_string would turn a bool into 1 or 0, which JSON reads as a number.
const char* Bool(bool value) { return value ? "true" : "false"; }

// The text starts with a comma, so it must follow an earlier member of the object: Field("seat",
// 2) gives ,"seat":2.
std::string Field(const char* name, int value) {
    return std::string(",\"") + name + "\":" + std::to_string(value);
}

}  // namespace

void GameLogWriter::WriteGame(int players, int rounds, std::uint64_t seed, const RuleFlags& rules) {
    // The seed is appended by std::to_string itself, since Field takes an int and would cut a
    // 64-bit value.
    Emit("{\"event\":\"game\"" + Field("players", players) + Field("rounds", rounds) +
         ",\"seed\":" + std::to_string(seed) + ",\"rules\":{\"equal\":" + Bool(rules.AllowToPlayEqualCard) +
         ",\"finish2\":" + Bool(rules.FinishWith2TurnGorlak) + ",\"revolution\":" +
         Bool(rules.AllowRevolution) + ",\"jump\":" + Bool(rules.AllowJumpTurnIf2CardsSameValue) + "}}");
}

void GameLogWriter::OnDeal(int round, int dealer, const std::vector<const CardList*>& hands,
                           const CardList& undealt) {
    std::string text =
        "{\"event\":\"deal\"" + Field("round", round) + Field("dealer", dealer) + ",\"hands\":[";
    // A hand's position in the array is its game index; no seat number is written beside it.
    for (std::size_t i = 0; i < hands.size(); ++i) {
        if (i > 0) text += ',';
        text += Cards(*hands[i]);
    }
    Emit(text + "],\"undealt\":" + Cards(undealt) + "}");
}

void GameLogWriter::OnExchange(int round, int from, int to, const CardList& cards) {
    Emit("{\"event\":\"exchange\"" + Field("round", round) + Field("from", from) + Field("to", to) +
         ",\"cards\":" + Cards(cards) + "}");
}

void GameLogWriter::OnTrickStart(int round, int index, int leader) {
    Emit("{\"event\":\"trick\"" + Field("round", round) + Field("index", index) + Field("leader", leader) +
         "}");
}

void GameLogWriter::OnPlay(int seat, const CardList& cards) {
    Emit("{\"event\":\"play\"" + Field("seat", seat) + ",\"cards\":" + Cards(cards) + "}");
}

void GameLogWriter::OnPass(int seat) { Emit("{\"event\":\"pass\"" + Field("seat", seat) + "}"); }

void GameLogWriter::OnSkip(int seat) { Emit("{\"event\":\"skip\"" + Field("seat", seat) + "}"); }

void GameLogWriter::OnRevolution(bool on) {
    // The std::string is needed here: a literal and the result of Bool are both char pointers,
    // which cannot be added.
    Emit(std::string("{\"event\":\"revolution\",\"on\":") + Bool(on) + "}");
}

void GameLogWriter::OnOut(int seat, int place) {
    Emit("{\"event\":\"out\"" + Field("seat", seat) + Field("place", place) + "}");
}

void GameLogWriter::OnTrickEnd(int winner) {
    Emit("{\"event\":\"trick_end\"" + Field("winner", winner) + "}");
}

void GameLogWriter::OnRoundEnd(int round, const std::vector<int>& ranks) {
    Emit("{\"event\":\"round_end\"" + Field("round", round) + ",\"ranks\":" + Numbers(ranks) + "}");
}

void GameLogWriter::OnGameEnd(const std::vector<int>& totals, const std::vector<int>& winners) {
    Emit("{\"event\":\"game_end\",\"totals\":" + Numbers(totals) + ",\"winners\":" + Numbers(winners) + "}");
}

}  // namespace zenarch
