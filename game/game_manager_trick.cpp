// The rules of a trick as the table applies them: a play, a pass, a skip, the revolution,
// the move to the next seat, the end of a trick and the finishing places.
#include <string>

#include "core/card_order.h"
#include "core/deck.h"
#include "core/rules.h"
#include "game/game_manager_script.h"
#include "game/table_pacing.h"
#include "platform/app_context.h"
#include "profile/settings.h"

namespace zenarch {

TrickRules::PliView GameManagerScript::CurrentPliView() const {
    return TrickRules::PliView{m_pli.pliCards, m_pli.cardToPlayCount, m_pli.turnWasAlreadyJumped};
}

bool GameManagerScript::IsJumpContext() const {
    return TrickRules::IsJumpContext(CurrentPliView(), m_context.Get<RuleFlags>());
}

bool GameManagerScript::IsRevolution() const { return SeatCardOrder().IsRevolution(); }

void GameManagerScript::TakePliSnapshot(const CardList& pliCards) {
    if (pliCards.IsEmpty()) {
        m_pli.cardToPlayCount = 0;
    } else if (m_pli.pliCards.IsEmpty() || m_pli.cardToPlayCount <= 0) {
        // This peer missed the trick's first play: the last play is the run of the last value.
        int run = 0;
        for (int i = pliCards.Count() - 1; i >= 0 && run < 4; --i, ++run)
            if (pliCards[i]->CardValue() != pliCards.Last()->CardValue()) break;
        m_pli.cardToPlayCount = run;
    }
    m_pli.pliCards = pliCards;
    m_pli.turnWasAlreadyJumped = true;
}

void GameManagerScript::SetIsRevolution(bool isRevolution) {
    CardOrderState& order = m_context.Get<CardOrderState>();
    if (order.IsRevolution() == isRevolution) return;
    order.SetRevolution(isRevolution);
    const bool watched = m_pacer->IsWatched();
    if (watched)
        m_display->ShowStatus(m_context.Texts().Get("RevolutionText"), StatusDuration::isShort, nullptr);
    for (GorlakPlayerScript* seat : m_players) seat->SortHand(false);
    if (watched) {
        HumanPlayerScript().SortHand(true);
        m_display->ShowRevolutionToken(isRevolution);
    }
    if (m_context.Log().Enabled())
        m_context.Log().UsageEvent("Revolution", {{"on", isRevolution ? "1" : "0"}});
    if (m_listener) m_listener->OnRevolution(isRevolution);
}

int GameManagerScript::CurrentPliToRank() const {
    return TrickRules::CurrentPliToRank(m_pli.pliCards, SeatCardOrder());
}

int GameManagerScript::PlayersNotFinishedCount() const { return PlayerCount() - EmptyCount(); }

GameManagerScript::BetterCardCounts GameManagerScript::GetBetterCardCountStillInGame(int cardRank) const {
    BetterCardCounts counts;
    counts.fromRank = cardRank + 1;
    const TrickRules::RankCounts played =
        TrickRules::CountByRank(m_context.Get<Deck>().PlayedCards(), SeatCardOrder());
    for (int rank = std::max(counts.fromRank, 0); rank < Card::ORDER_LENGTH; ++rank)
        counts.outCounts[static_cast<std::size_t>(rank)] =
            static_cast<std::int8_t>(4 - played[static_cast<std::size_t>(rank)]);
    return counts;
}

int GameManagerScript::PassedCount() const {
    int count = 0;
    for (const GorlakPlayerScript* seat : m_players) count += seat->Passed ? 1 : 0;
    return count;
}

int GameManagerScript::EmptyCount() const {
    int count = 0;
    for (const GorlakPlayerScript* seat : m_players) count += seat->IsEmpty() ? 1 : 0;
    return count;
}

// ---- Plays, passes and skips ----

void GameManagerScript::PlayCards(const CardList& cards) {
    if (IsOnlineGame() && m_onlineSeam && m_onlineSeam->SendPlay(*this, cards)) return;
    GorlakPlayerScript& seat = *CurrentPlayer();
    const int gameIndex = CurrentPlayerGameIndex();
    DiagnosticLog& log = m_context.Log();
    if (log.Enabled()) log.Write("Play " + std::to_string(gameIndex) + ", " + cards.ToString());
    if (m_listener) m_listener->OnPlay(gameIndex, cards);
    if (m_context.Get<RuleFlags>().AllowRevolution && cards.Count() == 4) SetIsRevolution(!IsRevolution());
    const bool watched = m_pacer->IsWatched();
    if (watched) HumanPlayerScript().ScaleHand(false);
    m_pli.cardToPlayCount = cards.Count();
    m_pli.lastPlayedCardsPlayerGameIndex = gameIndex;
    if (seat.IsEmpty()) TakeFinishingPlace(seat, cards);
    if (watched) seat.ShowCardCount();
    const int cardsOnPli = m_pli.pliCards.Count();
    m_pli.pliCards.AddRange(cards);
    m_context.Get<Deck>().PlayedCards().AddRange(cards);
    // Two words of capture, so that a simulated play, which never shows the flight, costs no
    // allocation for it.
    const struct {
        const CardList& cards;
        int cardsOnPli;
    } flight{cards, cardsOnPli};
    m_pacer->AfterFlight([this, &flight](const TablePacer::Callback& landed) {
        m_display->VisuallyPlayCards(CurrentPlayerVisualIndex(), flight.cards, flight.cardsOnPli, landed);
        m_display->PlayCardSound();
    });
}

// The seat has laid its last cards. Going out on the strongest value under the matching
// rule sends it to the bottom free place; otherwise it takes the top free place.
void GameManagerScript::TakeFinishingPlace(GorlakPlayerScript& seat, const CardList& cards) {
    const int gameIndex = seat.GameIndex();
    const bool fromBottom = m_context.Get<RuleFlags>().FinishWith2TurnGorlak &&
                            cards[0]->CardValue() == Card::BestCardValue(SeatCardOrder());
    const int place = TrickRules::TakeFinishingPlace(m_pli.ranks, gameIndex, fromBottom);
    if (place < 0) return;
    if (const auto title = RoundScore::TitleOf(place, PlayerCount()))
        seat.SetAsTitle(*title, m_context.Texts());
    if (!IsOnlineGame() && seat.IsHuman()) {
        // The human now only watches: the rest of the table plays faster, from now on.
        m_pacer->SetPlayDelay(
            TablePacing::PLAY_PLI_DELAY[static_cast<std::size_t>(Settings::Current(m_context).GameSpeed)] *
            TablePacing::FinishSpeedRatio);
        if (m_pacer->IsWatched()) m_timers.humanOutPace = true;
    }
    DiagnosticLog& log = m_context.Log();
    if (log.Enabled()) log.Write("Finish " + std::to_string(gameIndex) + " rank : " + std::to_string(place));
    if (m_listener) m_listener->OnOut(gameIndex, place);
}

void GameManagerScript::PlayerPass() {
    if (IsOnlineGame() && m_onlineSeam && m_onlineSeam->SendPass(*this)) return;
    if (IsJumpContext()) m_pli.turnWasAlreadyJumped = true;
    GorlakPlayerScript& seat = *CurrentPlayer();
    const int gameIndex = CurrentPlayerGameIndex();
    if (m_context.Log().Enabled()) m_context.Log().Write("Pass " + std::to_string(gameIndex));
    if (m_listener) m_listener->OnPass(gameIndex);
    const bool watched = m_pacer->IsWatched();
    if (watched)
        seat.Pass();
    else
        seat.Passed = true;  // nothing to show
    m_pacer->AfterPlayDelay();
    if (watched && CurrentPlayerVisualIndex() == LOCAL_HUMAN_PLAYER_VISUAL_INDEX) HumanActionEnded();
}

void GameManagerScript::PlayerJump() {
    GorlakPlayerScript& seat = *CurrentPlayer();
    const int gameIndex = CurrentPlayerGameIndex();
    const bool watched = m_pacer->IsWatched();
    if (watched) seat.SetStateJumped();
    m_pli.turnWasAlreadyJumped = true;
    if (m_context.Log().Enabled()) m_context.Log().Write("Jump " + std::to_string(gameIndex));
    if (m_listener) m_listener->OnSkip(gameIndex);
    if (watched && CurrentPlayerVisualIndex() == LOCAL_HUMAN_PLAYER_VISUAL_INDEX) HumanActionEnded();
    m_pacer->AfterPlayDelay();
}

// The human's turn is over: nothing more of his hand may be tapped until the next one.
void GameManagerScript::HumanActionEnded() {
    GorlakPlayerScript& human = HumanPlayerScript();
    if (MultiCardsChoiceDisplay* panel = human.MultiCardsPanel()) panel->Hide();
    human.MaskHand();
    human.ScaleHand(false);
    human.ShowPassButton(false);
}

void GameManagerScript::HumanPlayerPassClick(bool pressedByHuman) {
    if (!IsLocalHumanPlayerTurn() || CurrentGameState() != GameState::GAME) return;
    GorlakPlayerScript& human = HumanPlayerScript();
    // One action per turn: a pass after the human's play, a second pass, or a pass in the
    // turn he was skipped in (the skip is the turn's action) is ignored.
    if (human.WasCardPlayed() || human.Passed || m_pli.turnWasAlreadyJumped) return;
    if (IsOnlineGame() && pressedByHuman) ResetMultiplayerCardsPlayedByAI();
    PlayerPass();
}

// ---- The turn moves on ----

int GameManagerScript::NextPlayerVisualIndex() const {
    const int players = PlayerCount();
    int visual = CurrentPlayerVisualIndex();
    for (int step = 0; step <= players; ++step) {
        visual = (visual + 1) % players;
        const GorlakPlayerScript& seat = PlayerAt(visual);
        if (!seat.Passed && !seat.IsEmpty()) return visual;
    }
    return (CurrentPlayerVisualIndex() + 1) % players;
}

void GameManagerScript::NextPlayerTurn() {
    SetCurrentPlayerVisualIndex(NextPlayerVisualIndex());
    if (m_pacer->IsWatched()) HumanPlayerScript().ShowPassButton(false);
}

void GameManagerScript::NextPlayerPlay() {
    const bool watched = m_pacer->IsWatched();
    if (IsOnlineGame() && m_onlineSeam) m_onlineSeam->OnTurnEnded(*this);
    GorlakPlayerScript& acted = *CurrentPlayer();
    if (watched) {
        if (CurrentPlayerVisualIndex() != LOCAL_HUMAN_PLAYER_VISUAL_INDEX || DebugAutoPlay)
            acted.EndActiveTurn();
        if (CurrentPlayerVisualIndex() == LOCAL_HUMAN_PLAYER_VISUAL_INDEX && !IsOnlineGame())
            HumanActionEnded();
    }
    NextPlayerTurn();
    const TrickRules::TurnOutcome outcome{
        !m_pli.pliCards.IsEmpty() &&
            m_pli.pliCards.Last()->CardValue() == Card::BestCardValue(SeatCardOrder()),
        m_pli.pliCards.IsEmpty(),
        PassedCount(),
        EmptyCount(),
        PlayerCount(),
        CurrentPlayerGameIndex() == m_pli.lastPlayedCardsPlayerGameIndex};
    if (TrickRules::PliGoesOn(outcome)) return PlayerPlay();
    m_pli.previousPliWasEmpty = m_pli.pliCards.IsEmpty();
    SetCurrentPlayerVisualIndex(GetLocalVisualIndex(m_pli.lastPlayedCardsPlayerGameIndex));
    if (m_context.Log().Enabled())
        m_context.Log().Write("End of Pli,  next player : " +
                              std::to_string(m_pli.lastPlayedCardsPlayerGameIndex));
    if (m_listener) m_listener->OnTrickEnd(m_pli.lastPlayedCardsPlayerGameIndex);
    if (watched) m_display->SendPlayCardsToPile();
    SetGameState(GameState::END_PLI);
}

// ---- Start and end of a trick ----

void GameManagerScript::StartPli() {
    m_pli.cardToPlayCount = 0;
    ++m_pli.pliIndex;
    m_pli.pliCards = CardList();
    const bool watched = m_pacer->IsWatched();
    if (watched) HumanPlayerScript().MaskHand();
    for (GorlakPlayerScript* seat : m_players) {
        seat->ClearPliData();
        if (watched) seat->ScaleHand(false);
    }
    if (m_listener)
        m_listener->OnTrickStart(static_cast<int>(m_flow.gameScores.size()) + 1, m_pli.pliIndex,
                                 CurrentPlayerGameIndex());
    // A leader with no cards left hands the lead on at once.
    if (CurrentPlayer()->IsEmpty()) return m_pacer->Now(TableStep::NextPlayerPlay);
    PlayerPlay();
}

void GameManagerScript::EndPli() {
    if (m_pacer->IsWatched())
        for (GorlakPlayerScript* seat : m_players)
            if (!seat->IsEmpty()) seat->ShowCardCount();
    const int players = PlayerCount();
    const int empty = EmptyCount();
    if (empty < players - 1) return SetGameState(GameState::GAME);
    if (empty < players) {
        // The seat left holding cards takes the place left: the smallest game index not yet
        // placed goes into the first free place.
        int last = 0;
        while (std::find(m_pli.ranks.begin(), m_pli.ranks.end(), last) != m_pli.ranks.end()) ++last;
        const int place = TrickRules::TakeFinishingPlace(m_pli.ranks, last, false);
        if (m_listener && place >= 0) m_listener->OnOut(last, place);
    }
    SetGameState(GameState::END_ROUND);
}

}  // namespace zenarch
