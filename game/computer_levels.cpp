/*
 * Lets the computer seats of one table play at different strengths. Once installed, the object
 * receives each turn and gift request and sends it, by the seat's level, to the expert or to the
 * chooser that was plugged in before, with the seat's own procedure as the last resort. For the
 * expert the table is copied into a compact FastRound, and the answer is turned back into cards of
 * the seat's hand. Meanwhile the table's events build up m_knowledge, which the expert's turns
 * read, so deals, exchanges, plays and skips must arrive in the order they happen.
 */
#include "game/computer_levels.h"

#include <chrono>

#include "core/deck.h"
#include "core/exchange_rules.h"
#include "core/fast_round_cards.h"
#include "game/game_manager_script.h"
#include "platform/app_context.h"
#include "players/gorlak_player_script.h"

namespace zenarch {
namespace {

// With no cards on the trick, topSlot keeps its default. Passes become one bit per seat: seats 0
// and 2 passed give binary 101, or 5, and the 8-bit mask has room for eight seats.
FastRound::TrickState TrickOfTable(const GameManagerScript& table) {
    FastRound::TrickState trick;
    const CardList& pli = table.PliCards();
    trick.cardToPlayCount = table.CurrentPliCardToPlayCount();
    trick.cardsOnTrick = pli.Count();
    if (!pli.IsEmpty()) trick.topSlot = FastRoundCards::SlotOfValue(pli.Last()->CardValue());
    trick.lastTwoSame =
        pli.Count() >= 2 && pli[pli.Count() - 1]->CardValue() == pli[pli.Count() - 2]->CardValue();
    trick.turnWasAlreadyJumped = table.TurnWasAlreadyJumped();
    trick.lastPlayer = table.LastPlayedCardsPlayerGameIndex();
    trick.previousTrickEmpty = table.PreviousPliWasEmpty();
    for (int g = 0; g < table.PlayerCount(); ++g)
        if (table.PlayerOfGameIndex(g).Passed)
            trick.passed = static_cast<std::uint8_t>(trick.passed | (1u << g));
    return trick;
}

}  // namespace

// The match is exact and case-sensitive: "Expert" gives nullopt, which leaves the caller to report
// an unknown name.
std::optional<ComputerLevel> ComputerLevelFromName(std::string_view name) {
    if (name == "standard") return ComputerLevel::Standard;
    if (name == "expert") return ComputerLevel::Expert;
    return std::nullopt;
}

const char* ComputerLevelName(ComputerLevel level) {
    return level == ComputerLevel::Expert ? "expert" : "standard";
}

// Fills in the hands, card order, played cards and places first, then the trick, and resumes at
// the current player last, when the whole state is there.
FastRound FastRoundOfTable(const GameManagerScript& table) {
    const int players = table.PlayerCount();
    FastRound round(players, table.Context().Get<RuleFlags>());
    for (int g = 0; g < players; ++g)
        round.SetHand(g, FastRoundCards::CountsBySlot(table.PlayerOfGameIndex(g).Hand));
    round.SetRevolution(table.IsRevolution());
    round.SetPlayed(FastRoundCards::CountsBySlot(table.Context().Get<Deck>().PlayedCards()));
    const std::vector<std::int32_t>& ranks = table.Ranks();
    // This list is indexed by place. The Ranks of a finished round in GameScores are indexed by
    // seat instead, as ExpertGift reads them, so the two must not be swapped.
    for (int place = 0; place < static_cast<int>(ranks.size()) && place < players; ++place)
        round.SetPlace(place, ranks[static_cast<std::size_t>(place)]);
    round.SetTrick(TrickOfTable(table));
    round.ResumeAtDecision(table.CurrentPlayerGameIndex());
    return round;
}

ComputerLevels::ComputerLevels(GameManagerScript& table, std::uint64_t gameSeed, ExpertSettings settings)
    : m_table(table), m_gameSeed(gameSeed), m_expert(settings) {
    m_levels.fill(ComputerLevel::Standard);
}

// Does not touch the table. The choosers plugged in by Install hold this object's address, so
// Uninstall has to run first.
ComputerLevels::~ComputerLevels() = default;

// Puts back what Install stored, and the `next` it was given as listener. Without an Install
// before it, the stored choosers are empty and would replace the table's own.
void ComputerLevels::Uninstall() {
    m_table.SetTurnChooser(m_standardTurns);
    m_table.SetGiftChooser(m_standardGifts);
    m_table.SetEventListener(Next());
}

// A seat out of range is ignored here, and Level answers Standard for it, so neither reads or
// writes outside the array.
void ComputerLevels::SetLevel(int gameIndex, ComputerLevel level) {
    if (gameIndex >= 0 && gameIndex < FastRound::MAX_SEATS)
        m_levels[static_cast<std::size_t>(gameIndex)] = level;
}

ComputerLevel ComputerLevels::Level(int gameIndex) const {
    return gameIndex >= 0 && gameIndex < FastRound::MAX_SEATS ? m_levels[static_cast<std::size_t>(gameIndex)]
                                                              : ComputerLevel::Standard;
}

void ComputerLevels::Install(GameEventListener* next) {
    SetNext(next);
    // The old choosers are saved before the new ones go in. Saved afterwards, they would be this
    // object's own, and a standard seat's turn would call itself without end. A second Install
    // without an Uninstall between them would do the same.
    m_standardTurns = m_table.PluggedTurnChooser();
    m_standardGifts = m_table.PluggedGiftChooser();
    m_table.SetEventListener(this);
    m_table.SetTurnChooser([this](GorlakPlayerScript& seat) { return Choose(seat); });
    m_table.SetGiftChooser([this](GorlakPlayerScript& seat, int count) { return Gift(seat, count); });
}

void ComputerLevels::ClearDecisionSeconds() {
    for (std::vector<double>& seconds : m_seconds) seconds.clear();
}

CardList ComputerLevels::Choose(GorlakPlayerScript& seat) {
    const ComputerLevel level = Level(seat.GameIndex());
    const auto start = std::chrono::steady_clock::now();
    CardList cards = level == ComputerLevel::Expert ? ExpertCards(seat)
                     : m_standardTurns              ? m_standardTurns(seat)
                                                    : seat.GetCardsToPlay();
    // The level's number is the index, so a further level needs a larger m_seconds. Only turns are
    // timed, not gifts.
    m_seconds[static_cast<std::size_t>(level)].push_back(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    return cards;
}

CardList ComputerLevels::Gift(GorlakPlayerScript& seat, int count) {
    if (Level(seat.GameIndex()) == ComputerLevel::Expert) return ExpertGift(seat, count);
    return m_standardGifts ? m_standardGifts(seat, count) : seat.GetWorstCardsByGroupSize(count);
}

// True while another round follows the current one, whose places then decide an exchange. With a
// limit of 10, eight finished rounds give 9 < 10, true; nine give 10 < 10, false, as this is the
// last round.
bool ComputerLevels::PlaceFeedsExchange() const {
    return static_cast<int>(m_table.GameScores().size()) + 1 < m_table.GameLimit();
}

// The seed comes from the state of the game alone, so asking again in the same position gives the
// same seed, and a hint uses the one the turn itself would. Changing the values mixed in, or their
// order, changes the seeds of every expert decision.
std::uint64_t ComputerLevels::DecisionSeed(const GorlakPlayerScript& seat) const {
    std::uint64_t seed = MixSeed(m_gameSeed, m_table.GameScores().size());
    seed = MixSeed(seed, static_cast<std::uint64_t>(m_table.PliIndex()));
    seed = MixSeed(seed, static_cast<std::uint64_t>(m_table.Context().Get<Deck>().PlayedCards().Count()));
    seed = MixSeed(seed, static_cast<std::uint64_t>(seat.GameIndex()));
    return MixSeed(seed, static_cast<std::uint64_t>(seat.Hand.Count()));
}

CardList ComputerLevels::ExpertCards(const GorlakPlayerScript& seat) const {
    FastRound round = FastRoundOfTable(m_table);
    // FastRoundOfTable resumes at the table's current player; this moves the decision to the seat
    // that was asked about.
    round.ResumeAtDecision(seat.GameIndex());
    const FastMove move = m_expert.ChooseMove(round, m_knowledge.ViewOf(seat.GameIndex()),
                                              PlaceFeedsExchange(), DecisionSeed(seat));
    return FastRoundCards::CardsForMove(seat.Hand, move);
}

CardList ComputerLevels::ExpertGift(const GorlakPlayerScript& seat, int count) const {
    const int players = m_table.PlayerCount();
    // Before the first finished round there are no places to reason from, so the standard choice
    // serves.
    if (m_table.GameScores().empty()) return seat.GetWorstCardsByGroupSize(count);
    const std::vector<std::int32_t>& ranks = m_table.GameScores().back().Ranks;
    std::array<int, FastRound::MAX_SEATS> places{};
    places.fill(-1);
    int leader = 0;
    for (int g = 0; g < players && g < static_cast<int>(ranks.size()); ++g) {
        places[static_cast<std::size_t>(g)] = ranks[static_cast<std::size_t>(g)];
        // The leader is the seat that came last in the previous round: with four players and ranks
        // 0, 2, 1, 3 it is seat 3. It stays 0 if no seat has that rank.
        if (ranks[static_cast<std::size_t>(g)] == players - 1) leader = g;
    }
    FastRound round(players, m_table.Context().Get<RuleFlags>());
    for (int g = 0; g < players; ++g)
        round.SetHand(g, FastRoundCards::CountsBySlot(m_table.PlayerOfGameIndex(g).Hand));
    const FastRound::Counts gift = m_expert.ChooseGift(round, seat.GameIndex(), count, places, leader,
                                                       PlaceFeedsExchange(), DecisionSeed(seat));
    // The gift's values, taken from the hand weakest first.
    CardList cards;
    // A gift counts cards per slot, so one in slot 0 and two in slot 3 take one card of the first
    // value and two of the other from the hand.
    for (int slot = 0; slot < FastRound::SLOTS; ++slot) {
        const int wanted = gift[static_cast<std::size_t>(slot)];
        if (wanted == 0) continue;
        cards.AddRange(seat.Hand.CardsForValue(FastRoundCards::ValueOfSlot(slot)).GetRange(0, wanted));
    }
    // If the cards collected do not number `count`, the expert's gift is dropped for the standard
    // choice.
    return cards.Count() == count ? cards : seat.GetWorstCardsByGroupSize(count);
}

// ---- What the seats see, passed on ----

void ComputerLevels::OnDeal(int round, int dealer, const std::vector<const CardList*>& hands,
                            const CardList& undealt) {
    std::array<int, FastRound::MAX_SEATS> places{};
    // -1 marks a seat without a previous place, as all are in the first round.
    places.fill(-1);
    const bool hasPrevious = !m_table.GameScores().empty();
    if (hasPrevious) {
        const std::vector<std::int32_t>& ranks = m_table.GameScores().back().Ranks;
        for (std::size_t g = 0; g < ranks.size() && g < places.size(); ++g) places[g] = ranks[g];
    }
    // The knowledge is updated before the event is passed on, here and in the other handlers, so a
    // listener that asks for a hint during the event gets one based on it.
    m_knowledge.StartRound(m_table.PlayerCount(), places, hasPrevious);
    ForwardingEventListener::OnDeal(round, dealer, hands, undealt);
}

void ComputerLevels::OnExchange(int round, int from, int to, const CardList& cards) {
    m_knowledge.OnGift(from, to, FastRoundCards::CountsBySlot(cards));
    ForwardingEventListener::OnExchange(round, from, to, cards);
}

// A play is recorded as one slot and a count, which relies on its cards all having the value of
// the first. An empty play is passed on but not recorded.
void ComputerLevels::OnPlay(int seat, const CardList& cards) {
    if (!cards.IsEmpty())
        m_knowledge.OnPlay(seat, FastRoundCards::SlotOfValue(cards[0]->CardValue()), cards.Count());
    ForwardingEventListener::OnPlay(seat, cards);
}

void ComputerLevels::OnSkip(int seat) {
    // The event names only the seat, so the slot it passed on is taken from the knowledge's own
    // record of the trick.
    m_knowledge.OnSkip(seat, m_knowledge.LastTopSlot());
    ForwardingEventListener::OnSkip(seat);
}

}  // namespace zenarch
