#pragma once

#include <functional>
#include <memory>

#include "core/card_list.h"
#include "core/card_order.h"
#include "core/rules.h"
#include "core/trick_rules.h"
#include "platform/diagnostic_log.h"
#include "platform/localization.h"
#include "platform/random_source.h"

namespace zenarch {

class GorlakPlayerScript;

// A countdown the table runs for one of its seats, frozen with the table's other timers.
class SeatTimer {
public:
    virtual ~SeatTimer() = default;
    // From zero; the end is called once when the time is up.
    virtual void Start() = 0;
    // Stopped, and nothing called.
    virtual void Reset() = 0;
};

// The few things a seat reads of its table and the few things it tells it: the trick, the
// rules and card order in force, what the computer player counts, and the human's actions.
// The table's controller implements it; a seat sees nothing else of the table.
class SeatTable {
public:
    // Where the table is, as far as a tap on a card of the hand goes.
    enum class TapPhase { None, CardsExchange, Game };

    // What the computer player reads of the round beyond the seat's own hand.
    struct RoundCounts {
        TrickRules::RankCounts playedByRank{};  // cards of each rank played this round
        int playedCount = 0;
        int playerCount = 4;
        int playersNotFinishedCount = 0;
        int nextPlayerHandCount = 0;  // the seat after the current one
        bool afterEmptyPli = false;   // the trick before this one ended with no card laid
    };

    virtual ~SeatTable() = default;

    virtual TrickRules::PliView SeatPliView() const = 0;
    virtual const RuleFlags& SeatRules() const = 0;
    virtual const CardOrderState& SeatCardOrder() const = 0;
    virtual RoundCounts SeatRoundCounts() const = 0;
    virtual int SeatPlayerCount() const = 0;
    virtual RandomSource& SeatRandom() const = 0;
    virtual DiagnosticLog& SeatLog() const = 0;
    virtual const Localization& SeatTexts() const = 0;
    // A stopped timer of the time a skip status stays shown, calling `onEnd` when it runs out.
    virtual std::unique_ptr<SeatTimer> NewSkipStatusTimer(std::function<void()> onEnd) = 0;
    // The player's choice of a marker on the seats of players who lost their connection.
    virtual bool ShowDisconnectLogo() const = 0;

    virtual TapPhase SeatTapPhase() const = 0;
    // The local human's turn, and `seat` is his.
    virtual bool IsHumanTurnOf(const GorlakPlayerScript& seat) const = 0;
    // The current seat lays `cards`, already taken out of its hand.
    virtual void SeatPlaysCards(const CardList& cards) = 0;
    virtual void HumanPassPressed() = 0;
    // The human acted himself: the turns his timer played for him start again from zero.
    virtual void HumanActedHimself() = 0;
    virtual void ExchangeChoiceChanged() = 0;
};

}  // namespace zenarch
