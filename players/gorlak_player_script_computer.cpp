// The seat's side of the computer player: the view of the table it decides on, and the
// seat's own queries of the procedure (computer_player.cpp).
#include <string>

#include "players/gorlak_player_script.h"

namespace zenarch {
namespace {

// The procedure's trace labels, as lines of the diagnostic log.
class LogTrace : public TraceSink {
public:
    // Keeps a reference to the log, so the log must outlive the trace; the callers below create
    // one on the stack for a single decision.
    explicit LogTrace(DiagnosticLog& log) : m_log(log) {}
    void Trace(const char* label) override { m_log.Write(label); }

private:
    DiagnosticLog& m_log;
};

}  // namespace

// Dereferences the table untested, so each caller in this file returns early without one. The
// values are passed by position and must stay in the order ComputerView expects; several are plain
// counts, where a swap could go unnoticed.
ComputerView GorlakPlayerScript::ComputerViewOfTable() const {
    const SeatTable::RoundCounts round = m_table->SeatRoundCounts();
    return ComputerView{Hand,
                        m_table->SeatPliView(),
                        m_table->SeatCardOrder(),
                        m_table->SeatRules(),
                        round.playedByRank,
                        round.playedCount,
                        round.playerCount,
                        round.playersNotFinishedCount,
                        round.nextPlayerHandCount,
                        round.afterEmptyPli};
}

CardList GorlakPlayerScript::GetCardsToPlay() {
    if (!m_table) return CardList();
    DiagnosticLog& log = m_table->SeatLog();
    // The log is off in a simulation: the procedure then traces nothing at all.
    LogTrace trace(log);
    // A null sink is how the procedure is told not to trace. The same test guards the heading
    // line, so the name and its text are not even joined when the log is off.
    TraceSink* sink = log.Enabled() ? &trace : nullptr;
    if (sink) log.Write(Name() + "Play--------------------------------------------------------");
    return ComputerPlayer::ChooseCards(ComputerViewOfTable(), m_table->SeatRandom(), sink);
}

// Goes straight to the choice for leading a trick, without the heading line GetCardsToPlay writes;
// GetCardsToPlayNotFirst does the same for following.
CardList GorlakPlayerScript::GetCardsToPlayFirst() {
    if (!m_table) return CardList();
    LogTrace trace(m_table->SeatLog());
    return ComputerPlayer::ChooseFirst(ComputerViewOfTable(), m_table->SeatRandom(),
                                       m_table->SeatLog().Enabled() ? &trace : nullptr);
}

CardList GorlakPlayerScript::GetCardsToPlayNotFirst() {
    if (!m_table) return CardList();
    LogTrace trace(m_table->SeatLog());
    return ComputerPlayer::ChooseNotFirst(ComputerViewOfTable(), m_table->SeatRandom(),
                                          m_table->SeatLog().Enabled() ? &trace : nullptr);
}

// Without a table the hand is ranked in the normal order.
std::vector<CardList> GorlakPlayerScript::GetCardGroups(int groupSize) const {
    return ComputerPlayer::CardGroups(Hand, HandOrder(), groupSize);
}

CardList GorlakPlayerScript::GetSmallCardNotGrouped() const {
    return ComputerPlayer::SmallCardNotGrouped(Hand, HandOrder());
}

// Stops as soon as enough cards are found. With 5, 5, 7 in hand, asking for two 5s returns both,
// while asking for three runs out of cards and returns nothing. A count of 0 also gives an empty
// list, since the test comes after a card is added and 1 never equals 0.
CardList GorlakPlayerScript::GetCardsForValue(std::int32_t value, int count) const {
    CardList cards;
    for (const CardRef& card : Hand) {
        if (card->CardValue() != value) continue;
        cards.Add(card);
        if (cards.Count() == count) return cards;
    }
    // The partial group is dropped, so callers get either the full count or nothing.
    return CardList();
}

int GorlakPlayerScript::SmallCardsCount() const { return ComputerPlayer::SmallCardsCount(Hand, HandOrder()); }

// A seat without a table is treated as one of four players.
int GorlakPlayerScript::LowCardCount() const {
    return ComputerPlayer::LowCardCount(m_table ? m_table->SeatPlayerCount() : 4);
}

bool GorlakPlayerScript::IsTimeToPlayBest() const {
    return ComputerPlayer::IsTimeToPlayBest(Hand, HandOrder());
}

// Takes a card value, while the procedure compares ranks, so the value is converted with the order
// held in the view. Without a table the answer is false, as for the two queries that follow.
bool GorlakPlayerScript::IsBetterCardsStillInGameExceptMine(std::int32_t value) const {
    if (!m_table) return false;
    const ComputerView view = ComputerViewOfTable();
    return ComputerPlayer::IsBetterCardsStillInGameExceptMine(view, view.order.RankOf(value));
}

bool GorlakPlayerScript::IsEnoughBetterCardsStillInGameExceptMine(std::int32_t value, int count) const {
    if (!m_table) return false;
    const ComputerView view = ComputerViewOfTable();
    return ComputerPlayer::IsEnoughBetterCardsStillInGameExceptMine(view, view.order.RankOf(value), count);
}

bool GorlakPlayerScript::DoIHaveCardsToWinSomePli() const {
    if (!m_table) return false;
    return ComputerPlayer::DoIHaveCardsToWinSomePli(ComputerViewOfTable());
}

}  // namespace zenarch
