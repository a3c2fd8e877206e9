#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "core/card_list.h"
#include "core/fast_round.h"
#include "game/game_event_listener.h"
#include "players/expert_player.h"
#include "players/round_knowledge.h"

namespace zenarch {

class GameManagerScript;
class GorlakPlayerScript;

// How well a computer seat plays: the standard procedure, or the expert that searches.
enum class ComputerLevel : std::int32_t { Standard = 0, Expert = 1 };
std::optional<ComputerLevel> ComputerLevelFromName(std::string_view name);
const char* ComputerLevelName(ComputerLevel level);

// The table's computer seats at their levels (uninstalled before its table goes). It listens to the
// table (and passes every event on to the listener it replaces) to keep what each seat has seen of the round,
// and chooses the plays and gifts of the expert seats; standard seats choose as they always do, with the same
// draws, so a table of standard seats plays the games it always played.
class ComputerLevels : public ForwardingEventListener {
public:
    ComputerLevels(GameManagerScript& table, std::uint64_t gameSeed, ExpertSettings settings = {});
    ~ComputerLevels() override;
    ComputerLevels(const ComputerLevels&) = delete;
    ComputerLevels& operator=(const ComputerLevels&) = delete;

    void SetLevel(int gameIndex, ComputerLevel level);
    ComputerLevel Level(int gameIndex) const;
    // The seed every expert choice of the game derives from (each game of a run its own).
    void SetGameSeed(std::uint64_t seed) { m_gameSeed = seed; }
    // Becomes the table's listener (passing events on to `next`), turn and gift chooser.
    // Choosers already plugged into the table (a tool's, a test's) keep choosing for the
    // standard seats.
    void Install(GameEventListener* next);
    // Gives the table back the choosers and listener it had.
    void Uninstall();

    // The expert's choice for `seat` now: its play or pass (empty) on its turn, and the
    // gift of `count` cards in the exchange. Also the human's hint; neither changes the game.
    CardList ExpertCards(const GorlakPlayerScript& seat) const;
    CardList ExpertGift(const GorlakPlayerScript& seat, int count) const;

    // What the table has shown of the round so far.
    const RoundKnowledge& Knowledge() const { return m_knowledge; }

    // Seconds each decision of a level took, for the measurements of zenarch-sim.
    const std::vector<double>& DecisionSeconds(ComputerLevel level) const {
        return m_seconds[static_cast<std::size_t>(level)];
    }
    void ClearDecisionSeconds();

    // ---- GameEventListener ----
    void OnDeal(int round, int dealer, const std::vector<const CardList*>& hands,
                const CardList& undealt) override;
    void OnExchange(int round, int from, int to, const CardList& cards) override;
    void OnPlay(int seat, const CardList& cards) override;
    void OnSkip(int seat) override;

private:
    CardList Choose(GorlakPlayerScript& seat);
    CardList Gift(GorlakPlayerScript& seat, int count);
    std::uint64_t DecisionSeed(const GorlakPlayerScript& seat) const;
    bool PlaceFeedsExchange() const;

    GameManagerScript& m_table;
    std::uint64_t m_gameSeed;
    ExpertPlayer m_expert;
    std::array<ComputerLevel, FastRound::MAX_SEATS> m_levels{};
    RoundKnowledge m_knowledge;
    std::function<CardList(GorlakPlayerScript&)> m_standardTurns;
    std::function<CardList(GorlakPlayerScript&, int)> m_standardGifts;
    std::array<std::vector<double>, 2> m_seconds;
};

// The table as the seat to play sees it, on the compact round: its hand, every hand's
// size (the other hands' contents are the table's, which a fair chooser does not read),
// the trick, the passes, the places, the card order and the cards laid.
FastRound FastRoundOfTable(const GameManagerScript& table);

}  // namespace zenarch
