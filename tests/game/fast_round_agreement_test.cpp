// The compact round against the table's controller: whole simulated games are played by
// the table while the compact round follows in lock step from each round's first trick.
// At every choice both must name the same seat and the same legal moves, the move chosen
// is applied to both, and at the end of each round both must have told the same events
// (plays, passes, skips, revolutions, finishing places, trick ends) in the same order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/card_order.h"
#include "core/deck.h"
#include "core/fast_round.h"
#include "core/fast_round_cards.h"
#include "core/game_configuration.h"
#include "core/trick_rules.h"
#include "game/game_manager_script.h"
#include "platform/app_context.h"
#include "players/fast_computer_player.h"

namespace zenarch {
namespace {

// Both logs write their plays through this function, so they can be compared as text. It keeps
// only slot and count, because the compact round knows no suits.
std::string PlayText(int seat, FastMove move) {
    return "play " + std::to_string(seat) + " " + std::to_string(move.slot) + "x" +
           std::to_string(move.count);
}

// Writes the compact round's events in the same words that Lockstep uses for the table's. The
// wording must change on both sides together, or every compared round fails.
class EngineEvents : public FastRoundObserver {
public:
    // Only a reference is kept, so the list must outlive this observer.
    explicit EngineEvents(std::vector<std::string>& events) : m_events(events) {}
    void OnTrickStart(int leader) override { m_events.push_back("trick " + std::to_string(leader)); }
    void OnPlay(int seat, FastMove move) override { m_events.push_back(PlayText(seat, move)); }
    void OnPass(int seat) override { m_events.push_back("pass " + std::to_string(seat)); }
    void OnSkip(int seat) override { m_events.push_back("skip " + std::to_string(seat)); }
    void OnRevolution(bool on) override { m_events.push_back(on ? "revolution on" : "revolution off"); }
    void OnOut(int seat, int place) override {
        m_events.push_back("out " + std::to_string(seat) + " " + std::to_string(place));
    }
    void OnTrickEnd(int winner) override { m_events.push_back("won by " + std::to_string(winner)); }

private:
    std::vector<std::string>& m_events;
};

// RandomLegalMove draws from the legal moves, pass included, and so reaches odd positions;
// StandardPlayer also checks that the two versions of the standard procedure agree.
enum class Chooser { RandomLegalMove, StandardPlayer };

// Listens to the table, mirrors it in a compact round and chooses every computer turn.
class Lockstep : public GameEventListener {
public:
    Lockstep(GameManagerScript& table, Chooser chooser, std::uint64_t seed)
        : m_table(table), m_chooser(chooser), m_pick(seed) {}

    int RoundsCompared() const { return m_rounds; }
    int ChoicesCompared() const { return m_choices; }
    int Skips() const { return m_skips; }
    int Revolutions() const { return m_revolutions; }

    void OnTrickStart(int /*round*/, int index, int leader) override {
        // The compact round is built at the first trick, when any exchange is over and the hands
        // are final. StartEngine logs this trick for the table itself, hence the early return.
        if (index == 1) return StartEngine(leader);
        m_tableEvents.push_back("trick " + std::to_string(leader));
    }
    void OnPlay(int seat, const CardList& cards) override {
        m_tableEvents.push_back(PlayText(seat, FastRoundCards::MoveOf(cards)));
    }
    void OnPass(int seat) override { m_tableEvents.push_back("pass " + std::to_string(seat)); }
    void OnSkip(int seat) override {
        ++m_skips;
        m_tableEvents.push_back("skip " + std::to_string(seat));
    }
    void OnRevolution(bool on) override {
        ++m_revolutions;
        m_tableEvents.push_back(on ? "revolution on" : "revolution off");
    }
    void OnOut(int seat, int place) override {
        m_tableEvents.push_back("out " + std::to_string(seat) + " " + std::to_string(place));
    }
    void OnTrickEnd(int winner) override { m_tableEvents.push_back("won by " + std::to_string(winner)); }
    void OnRoundEnd(int round, const std::vector<int>& ranks) override {
        // Once a check has failed the two sides may have drifted apart, so later rounds are
        // neither compared nor counted.
        if (::testing::Test::HasFailure()) return;
        // This failure is fatal, which is what the loop over the games looks for to stop.
        ASSERT_EQ(m_engineEvents, m_tableEvents) << "round " << round;
        EXPECT_TRUE(m_engine.IsOver());
        for (int seat = 0; seat < static_cast<int>(ranks.size()); ++seat)
            EXPECT_EQ(m_engine.PlaceOf(seat), ranks[static_cast<std::size_t>(seat)]) << "seat " << seat;
        ++m_rounds;
    }

    // Compares seat and legal moves before the choice, then moves the compact round on and hands
    // the same move to the table as cards. The table logs its own events when it plays them, so
    // the compact round may run ahead within a turn, and the logs are compared only at the end of
    // the round.
    CardList Choose(GorlakPlayerScript& seat) {
        // After a first difference the table plays on at random, unchecked, so the failure
        // is told once.
        if (::testing::Test::HasFailure()) return RandomCards(seat);
        ++m_choices;
        EXPECT_FALSE(m_engine.IsOver());
        EXPECT_EQ(m_engine.Current(), seat.GameIndex());
        FastMoveList moves;
        m_engine.LegalMoves(moves);
        EXPECT_EQ(MovesText(moves), TableMovesText(seat));
        // A round that never ends would hang the table: the test says so and plays on at
        // random, which ends it.
        const bool stuck = ++m_choicesThisRound > 3000;
        EXPECT_FALSE(stuck) << "a round of standard players does not end";
        // A stuck round takes a random move here; from the next turn on, the failure just recorded
        // sends every choice to RandomCards.
        const FastMove move = m_chooser == Chooser::StandardPlayer && !stuck
                                  ? StandardMove(seat)
                                  : moves[m_pick.Range(0, moves.size)];
        // The move names only a slot and a count; the actual cards, with their suits, come from
        // the seat's hand.
        const CardList cards = FastRoundCards::CardsForMove(seat.Hand, move);
        // Without this step the next choice would be checked against an outdated position.
        m_engine.Apply(move, &m_engineRecorder);
        return cards;
    }

private:
    CardList RandomCards(const GorlakPlayerScript& seat) {
        const CardList playable = TrickRules::PlayableCards(seat.Hand, m_table.CurrentPliView(),
                                                            Rules::Current(), m_table.SeatCardOrder());
        if (playable.IsEmpty() || m_pick.Range(0, 2) == 0) return CardList();
        // The count is 0 on an empty trick, so a lead asks for one card.
        const int asked = std::max(1, m_table.CurrentPliCardToPlayCount());
        const CardList ofValue =
            playable.CardsForValue(playable[m_pick.Range(0, playable.Count())]->CardValue());
        // Exactly the asked number is played: with 2 asked and three cards of the value, the first
        // two go. Too few cards mean a pass.
        return ofValue.Count() >= asked ? ofValue.GetRange(0, asked) : CardList();
    }

    // Rebuilds the compact round from the table at the start of each round, so a difference cannot
    // carry over from an earlier round.
    void StartEngine(int leader) {
        m_engineEvents.clear();
        // The list starts with this line because OnTrickStart returned without logging it; the
        // compact round logs its own through StartTrick below.
        m_tableEvents = {"trick " + std::to_string(leader)};
        m_choicesThisRound = 0;
        const int players = m_table.PlayerCount();
        m_engine = FastRound(players, Rules::Current());
        for (int g = 0; g < players; ++g)
            m_engine.SetHand(g, FastRoundCards::CountsBySlot(m_table.PlayerOfGameIndex(g).Hand));
        FastRound::TrickState trick;
        // The last player and the used skip are copied from the table as they stand, since hands
        // and rules alone do not give them.
        trick.lastPlayer = m_table.LastPlayedCardsPlayerGameIndex();
        trick.turnWasAlreadyJumped = m_table.TurnWasAlreadyJumped();
        m_engine.SetTrick(trick);
        m_engine.StartTrick(leader, &m_engineRecorder);
    }

    // The standard procedure both ways from the same random state: the same cards, and
    // the same draws made.
    FastMove StandardMove(GorlakPlayerScript& seat) {
        // A reference, because the table's player draws from this very source; the copy below
        // gives the compact version the same starting state without disturbing it.
        RandomSource& random = AppContext::Active().Random();
        RandomSource copy = random;
        const FastMove move = ChooseStandardMove(m_engine, copy);
        const CardList table = seat.GetCardsToPlay();
        // Compared as cards, so the suits must agree as well as value and count.
        EXPECT_EQ(FastRoundCards::CardsForMove(seat.Hand, move).ToString(), table.ToString());
        // Equal next numbers show that both sides made the same draws. The table's source is
        // copied first, so that looking ahead does not advance it and change the rest of the game.
        EXPECT_EQ(copy.Next(), RandomSource(random).Next());
        return move;
    }

    // The order of the moves is part of the text: a lead from two cards in slot 4 alone reads "4x1
    // 4x2 pass".
    static std::string MovesText(const FastMoveList& moves) {
        std::string text;
        for (const FastMove& move : moves)
            text += move.IsPass() ? std::string("pass")
                                  : std::to_string(move.slot) + "x" + std::to_string(move.count) + " ";
        return text;
    }
    // Works out the legal moves from the table's own rules, independently of the compact round.
    // They must come in the same order as there: by rising rank, then by count, with the pass
    // last.
    std::string TableMovesText(const GorlakPlayerScript& seat) const {
        const CardList playable = TrickRules::PlayableCards(seat.Hand, m_table.CurrentPliView(),
                                                            Rules::Current(), m_table.SeatCardOrder());
        const TrickRules::RankCounts counts = TrickRules::CountByRank(playable, m_table.SeatCardOrder());
        const int asked = m_table.CurrentPliCardToPlayCount();
        FastMoveList moves;
        for (int rank = 0; rank < Card::ORDER_LENGTH; ++rank) {
            const int count = counts[static_cast<std::size_t>(rank)];
            // A revolution changes a value's rank but not its slot, so the rank is turned back
            // into a value under the current order before the slot is looked up.
            const auto slot = static_cast<std::int8_t>(
                FastRoundCards::SlotOfValue(Card::ValueForRank(rank, m_table.SeatCardOrder())));
            // On an empty trick three cards of a rank give three moves, x1, x2 and x3. On a pair
            // trick they give only x2, and a single card gives none.
            if (asked == 0)
                for (int k = 1; k <= count; ++k) moves.Add(FastMove{slot, static_cast<std::int8_t>(k)});
            else if (count >= asked)
                moves.Add(FastMove{slot, static_cast<std::int8_t>(asked)});
        }
        // The pass is always listed, even for a lead, so the list is never empty.
        moves.Add(FastMove::Pass());
        return MovesText(moves);
    }

    GameManagerScript& m_table;
    Chooser m_chooser;
    // Separate from the context's source, so random choices here do not disturb the table's own
    // draws.
    RandomSource m_pick;
    FastRound m_engine;
    std::vector<std::string> m_tableEvents;
    std::vector<std::string> m_engineEvents;
    // Bound to the list above in this same object, so StartEngine empties that list and keeps
    // using it.
    EngineEvents m_engineRecorder{m_engineEvents};
    int m_rounds = 0;
    int m_choices = 0;
    int m_choicesThisRound = 0;
    int m_skips = 0;
    int m_revolutions = 0;
};

struct AgreementCase {
    const char* name;
    RuleFlags rules;
    Chooser chooser;
};

class FastRoundAgreement : public ::testing::TestWithParam<AgreementCase> {};

// Every seat count, a few games each, five rounds a game (the later rounds after an exchange).
TEST_P(FastRoundAgreement, PlaysEveryRoundAsTheTableDoes) {
    constexpr int GAMES_PER_COUNT = 6;
    constexpr int ROUNDS = 5;
    int rounds = 0;
    int skips = 0;
    int revolutions = 0;
    for (int players = 3; players <= 7; ++players) {
        // Each seat count gets a fresh context, which must stay active while its games run because
        // StandardMove takes the random source from the active one.
        AppContext context(AppPaths{}, 1);
        AppContext::Scope active(context);
        GameConfiguration::Setup(players, ROUNDS);
        Rules::Current() = GetParam().rules;
        GameManagerScript& table = context.Get<GameManagerScript>();
        table.SetupSimulationSeats();
        Lockstep lockstep(table, GetParam().chooser, 1000u + static_cast<std::uint64_t>(players));
        table.SetEventListener(&lockstep);
        // The chooser supplies the moves and the listener set above hears their results; the
        // comparison needs both on the same object.
        table.SetTurnChooser([&lockstep](GorlakPlayerScript& seat) { return lockstep.Choose(seat); });
        for (int game = 0; game < GAMES_PER_COUNT; ++game) {
            // The seeds do not overlap: 300 to 305 for three players, up to 700 to 705 for seven.
            context.Random().Seed(static_cast<std::uint64_t>(100 * players + game));
            table.SimulateGame();
            // Other failures let the remaining games play on, but without comparison.
            if (::testing::Test::HasFatalFailure()) return;
        }
        // Guards against a run that succeeds because hardly any choice was compared.
        EXPECT_GT(lockstep.ChoicesCompared(), lockstep.RoundsCompared() * 10);
        rounds += lockstep.RoundsCompared();
        skips += lockstep.Skips();
        revolutions += lockstep.Revolutions();
    }
    // 5 seat counts with 6 games of 5 rounds make 150; a round skipped after a failure would be
    // missing here.
    EXPECT_EQ(rounds, 5 * GAMES_PER_COUNT * ROUNDS);
    // The rare rules were exercised, not merely allowed.
    EXPECT_EQ(skips > 0, GetParam().rules.AllowJumpTurnIf2CardsSameValue);
    // Works both ways, like the check before it: with the rule on there must be at least one
    // revolution, with it off none at all.
    EXPECT_EQ(revolutions > 0, GetParam().rules.AllowRevolution);
}

constexpr RuleFlags NONE{false, false, false, false};
constexpr RuleFlags EQUAL{true, false, false, false};
constexpr RuleFlags EQUAL_JUMP{true, false, false, true};
constexpr RuleFlags STRICT_REVOLUTION_FINISH{false, true, true, false};
constexpr RuleFlags ALL{true, true, true, true};

// Five rule sets with both choosers make ten cases, so a failure's name tells whether the rules or
// the standard procedure is the likelier cause.
INSTANTIATE_TEST_SUITE_P(
    RulesAndChoosers, FastRoundAgreement,
    ::testing::Values(
        AgreementCase{"RandomNoOption", NONE, Chooser::RandomLegalMove},
        AgreementCase{"RandomEqual", EQUAL, Chooser::RandomLegalMove},
        AgreementCase{"RandomEqualJump", EQUAL_JUMP, Chooser::RandomLegalMove},
        AgreementCase{"RandomStrictRevolutionFinish", STRICT_REVOLUTION_FINISH, Chooser::RandomLegalMove},
        AgreementCase{"RandomAll", ALL, Chooser::RandomLegalMove},
        AgreementCase{"StandardNoOption", NONE, Chooser::StandardPlayer},
        AgreementCase{"StandardEqual", EQUAL, Chooser::StandardPlayer},
        AgreementCase{"StandardEqualJump", EQUAL_JUMP, Chooser::StandardPlayer},
        AgreementCase{"StandardStrictRevolutionFinish", STRICT_REVOLUTION_FINISH, Chooser::StandardPlayer},
        AgreementCase{"StandardAll", ALL, Chooser::StandardPlayer}),
    [](const ::testing::TestParamInfo<AgreementCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zenarch
