#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "core/card_list.h"
#include "core/round_score.h"
#include "core/trick_rules.h"
#include "game/game_action_timer.h"
#include "game/game_event_listener.h"
#include "game/game_state.h"
#include "game/headless_table_display.h"
#include "game/table_display.h"
#include "game/table_pacers.h"
#include "game/table_seams.h"
#include "platform/lifetime.h"
#include "players/gorlak_player_script.h"
#include "players/seat_table.h"

namespace zenarch {

class AppContext;

// The table: the seats, the current trick, the finishing order of the round and the scores
// of the game, moved through one GameState machine from the set-up to the last round.
// One per app context while the table scene lives (`context.Get<GameManagerScript>()`); a
// simulated tournament table runs on the same object, synchronously and without display.
// How it waits between two steps is its pacer's business (table_pacing.h): on the clock
// while someone watches, not at all while it simulates.
//
// Its operations are defined by concern, one source file each:
//   game_manager_flow.cpp        set-up, states, rounds, deal, turns, pause, leaving
//   game_manager_indices.cpp     visual and game indices, the current seat
//   game_manager_trick.cpp       plays, passes, skips, the revolution, end of a trick
//   game_manager_exchange.cpp    the card exchange before every round but the first
//   game_manager_timers.cpp      the play delay and the human's turn timer
//   game_manager_scores.cpp      the scores step, totals, winners, tokens, the saved game
//   game_manager_simulation.cpp  whole games played at once for tournaments and tools
// Online and tournament tables leave the offline flow through the seams of table_seams.h.
class GameManagerScript : public SeatTable {
public:
    using GameState = zenarch::GameState;
    static constexpr int LOCAL_HUMAN_PLAYER_VISUAL_INDEX = 0;
    static constexpr int INTERSTITIAL_FREQUENCY = 2;

    explicit GameManagerScript(AppContext& context);
    ~GameManagerScript() override;
    GameManagerScript(const GameManagerScript&) = delete;
    GameManagerScript& operator=(const GameManagerScript&) = delete;

    AppContext& Context() const { return m_context; }

    // ---- Wiring (the table scene, tools and tests) ----
    // Null: nothing is shown (the headless display).
    void AttachDisplay(TableDisplay* display);
    TableDisplay& Display() { return *m_display; }
    void SetEventListener(GameEventListener* listener) { m_listener = listener; }
    GameEventListener* EventListener() const { return m_listener; }
    void SetOnlineSeam(OnlineTableSeam* seam) { m_onlineSeam = seam; }
    void SetTournamentSeam(TournamentTableSeam* seam) { m_tournamentSeam = seam; }
    // Who chooses the cards of the seats no person plays: the computer player (on the seat) unless a tool or
    // a test plugs in another chooser. An empty choice is a pass.
    using TurnChooser = std::function<CardList(GorlakPlayerScript& seat)>;
    void SetTurnChooser(TurnChooser chooser) { m_turnChooser = std::move(chooser); }
    const TurnChooser& PluggedTurnChooser() const { return m_turnChooser; }
    // Who chooses the exchange gift of a computer seat at the top of the previous round
    // (`count` cards): the computer player's weakest cards by group size unless one is plugged in.
    using GiftChooser = std::function<CardList(GorlakPlayerScript& seat, int count)>;
    void SetGiftChooser(GiftChooser chooser) { m_giftChooser = std::move(chooser); }
    const GiftChooser& PluggedGiftChooser() const { return m_giftChooser; }
    // The seat objects of the table: 0 is the human's, 1 to 6 the others in visual order.
    GorlakPlayerScript& SeatObject(int index) { return *m_seatObjects[static_cast<std::size_t>(index)]; }

    // ---- States (game_manager_flow.cpp) ----
    // The start of the table scene.
    void Start();
    GameState CurrentGameState() const { return m_flow.currentGameState; }
    // Records `state` (the event listener hears it), then runs its entry action. A state
    // asked for inside an entry action waits until that action has ended, so every state
    // the table passes through is recorded and heard, in order.
    void SetGameState(GameState state);

    // ---- Indices (game_manager_indices.cpp) ----
    GorlakPlayerScript* LocalHumanPlayer();
    GorlakPlayerScript& HumanPlayerScript() { return SeatObject(0); }
    // 0 in a simulated game, whose seat numbers are its game indices.
    std::int32_t LocalPlayerGameIndex() const;
    void SetLocalPlayerGameIndex(std::int32_t gameIndex);
    int GetLocalVisualIndex(int gameIndex) const;
    int GetGameIndex(int visualIndex) const;
    int CurrentPlayerGameIndex() const;
    int CurrentPlayerVisualIndex() const { return m_flow.currentPlayerVisualIndex; }
    void SetCurrentPlayerVisualIndex(int visualIndex);
    GorlakPlayerScript* CurrentPlayer();
    bool IsLocalHumanPlayerTurn() const;
    // The human may act now: it is his turn in a trick and he has not yet played, passed or
    // been skipped in it. The pass button and the brightness of his hand follow it.
    bool HumanMayAct() const;
    int PlayerCount() const;
    int GameLimit() const;
    // The configured game's computer players play at the expert level.
    bool ExpertComputers() const;
    bool IsOnlineGame() const;
    bool IsTournamentGame() const;
    int GetTournamentGameIndex(int visualIndex) const;
    int GetTournamentVisualIndex(int tournamentGameIndex) const;
    int DealerIndex() const { return m_flow.dealerVisualIndex; }
    // Moves the dealer's mark (online: the master names the dealer, and it moves on each round).
    void SetDealerVisualIndex(int visualIndex);
    const std::vector<GorlakPlayerScript*>& Players() const { return m_players; }
    GorlakPlayerScript& PlayerAt(int visualIndex) const {
        return *m_players[static_cast<std::size_t>(visualIndex)];
    }
    GorlakPlayerScript& PlayerOfGameIndex(int gameIndex) const {
        return PlayerAt(GetLocalVisualIndex(gameIndex));
    }

    // ---- Flow (game_manager_flow.cpp) ----
    void InitGame();
    void InitGorlakScene();
    void InitGorlakLogic();
    void InitRound();
    void DealCards();
    void EndDeal();
    void AnnounceWhoStart();
    void PlayerPlay();
    void EndRound();
    void StartNextRound();
    void ResetGame();
    void HideCards();
    void TogglePause();
    void PauseTimers();
    void ResumeTimers();
    void PauseMainMenuClick();
    void PauseRestartClick();
    void ScoreMenuNewGameClick();
    void ScoreSummaryPanelMenuClick();
    void ScoreSummaryPanelTournoiNextStepClick();
    void GoToMenu();
    void LoadMenu();
    // The back key (Escape on the desktop).
    void BackKeyPressed();
    bool DebugAutoPlay = false;
    bool DebugFastLobby = false;
    bool DebugFastExchange = false;
    bool DebugFastScores = false;
    // An online table that lost its room goes on as an offline one.
    bool ContinueGameOffline = false;

    // ---- The trick (game_manager_trick.cpp) ----
    void PlayCards(const CardList& cards);
    void PlayerPass();
    void PlayerJump();
    void HumanPlayerPassClick(bool pressedByHuman = true);
    void NextPlayerPlay();
    void NextPlayerTurn();
    int NextPlayerVisualIndex() const;
    void StartPli();
    void EndPli();
    bool IsJumpContext() const;
    bool IsRevolution() const;
    void SetIsRevolution(bool isRevolution);
    int CurrentPliToRank() const;
    int PlayersNotFinishedCount() const;
    // For every rank above `cardRank`: the cards of that rank not played yet this round.
    struct BetterCardCounts {
        int fromRank = 0;  // first rank held (cardRank + 1)
        std::array<std::int8_t, 13> outCounts{};
        bool Has(int rank) const { return rank >= fromRank && rank < 13; }
    };
    BetterCardCounts GetBetterCardCountStillInGame(int cardRank) const;
    const CardList& PliCards() const { return m_pli.pliCards; }
    int CurrentPliCardToPlayCount() const { return m_pli.cardToPlayCount; }
    int LastPlayedCardsPlayerGameIndex() const { return m_pli.lastPlayedCardsPlayerGameIndex; }
    bool TurnWasAlreadyJumped() const { return m_pli.turnWasAlreadyJumped; }
    // Place → game index, -1 while free.
    const std::vector<std::int32_t>& Ranks() const { return m_pli.ranks; }
    void SetRanks(std::vector<std::int32_t> ranks) { m_pli.ranks = std::move(ranks); }
    int PliIndex() const { return m_pli.pliIndex; }
    // An online peer brought back in step by the master's trick snapshot: the trick in play
    // becomes `pliCards` (the count a play must match kept, or read from its last value when
    // this peer saw no card of it), and the turn counts as already skipped.
    void TakePliSnapshot(const CardList& pliCards);
    TrickRules::PliView CurrentPliView() const;

    // ---- The exchange (game_manager_exchange.cpp) ----
    void ProceedToCardsExchange();
    void RemoveExchangedCards();
    // The swap itself: every gift leaves its hand, then each pair takes the other's. Online
    // the local human's gift has already left his hand when the peers validate.
    void SwapExchangedCards(bool skipLocalHuman);
    void UpdateCardExchangeState();
    void ValidateCardExchange();
    void AutoExchange();

    // ---- Timers (game_manager_timers.cpp) ----
    void InitTimers();
    // The player chose another game speed at an offline table: the play delay takes it at
    // once (with the faster pace kept once the human has gone out).
    void ApplyGameSpeed();
    // The play delay: the timed pacer restarts it after every pass and skip, and as each
    // laid card lands.
    GameActionTimer* PlayPliTimer() { return m_timedPacer.PlayDelayTimer(); }
    GameActionTimer* RoundScoreTimer() { return m_timers.roundScoreTimer.get(); }
    void SetupAndStartHumanPlayTimer(float duration, float positionY, std::function<void()> callback);
    void HideHumanPlayTimer();
    // Counts the human's turn timer down by one frame (online states that run it).
    void TickHumanPlayTimer(double deltaTime);
    bool IsHumanPlayTimerShown() const { return m_timers.humanPlayTimerShown; }
    float HumanPlayTimerRemaining() const { return m_timers.humanPlayerPlayTimer; }
    float HumanPlayTimerTotal() const { return m_timers.humanPlayerPlayTimerTotalDuration; }
    float HumanPlayerPlayCardTimerDuration() const;
    void HumanPlayTimerIsFinnish();
    int MultiplayerCardsPlayedByAI() const { return m_timers.multiplayerCardsPlayedByAI; }
    void ResetMultiplayerCardsPlayedByAI() { m_timers.multiplayerCardsPlayedByAI = 0; }

    // ---- Scores (game_manager_scores.cpp) ----
    void SetupScores();
    std::vector<int> GetGameTotalScore() const;
    std::vector<std::string> GetPlayerNames() const;
    // Every game index with the highest total, ascending.
    std::vector<int> GetWinners() const;
    const std::vector<RoundScore>& GameScores() const { return m_flow.gameScores; }
    bool IsGameOver() const;

    // ---- What a seat reads of its table (game_manager_seat_table.cpp) ----
    // The controller a seat belongs to; null for a seat made without a table.
    static GameManagerScript* TableOf(const GorlakPlayerScript& seat) {
        return dynamic_cast<GameManagerScript*>(seat.Table());
    }
    TrickRules::PliView SeatPliView() const override { return CurrentPliView(); }
    // The trick before the current one ended with no card laid.
    bool PreviousPliWasEmpty() const { return m_pli.previousPliWasEmpty; }
    const RuleFlags& SeatRules() const override;
    const CardOrderState& SeatCardOrder() const override;
    RoundCounts SeatRoundCounts() const override;
    int SeatPlayerCount() const override { return PlayerCount(); }
    RandomSource& SeatRandom() const override;
    DiagnosticLog& SeatLog() const override;
    const Localization& SeatTexts() const override;
    std::unique_ptr<SeatTimer> NewSkipStatusTimer(std::function<void()> onEnd) override;
    bool ShowDisconnectLogo() const override;
    TapPhase SeatTapPhase() const override;
    bool IsHumanTurnOf(const GorlakPlayerScript& seat) const override;
    void SeatPlaysCards(const CardList& cards) override { PlayCards(cards); }
    void HumanPassPressed() override { HumanPlayerPassClick(); }
    void HumanActedHimself() override { ResetMultiplayerCardsPlayedByAI(); }
    void ExchangeChoiceChanged() override { UpdateCardExchangeState(); }

    // ---- Simulation (game_manager_simulation.cpp) ----
    // Plays one whole game at once, every seat as a computer player, and returns its rounds.
    std::vector<RoundScore> SimulateGame();
    void InitSimulation();
    void SetupSimulationSeats();
    // While a game is simulated the table waits on its at-once pacer, and every seat is a
    // computer player.
    bool IsGameSimulation() const { return m_pacer == &m_atOncePacer; }
    // Ends the simulated game being played where it stands: no further step runs and
    // SimulateGame returns the rounds finished so far. A tool's guard calls it, from an
    // event, when a game no longer moves on.
    void StopSimulation();
    bool SimulationStopped() const;
    const std::vector<RoundScore>& SimulatedScores() const { return m_simulation.simulatedScores; }
    // An unobserved simulated game (no listener, no plugged-in chooser) is played on the
    // compact round, which gives the same rounds from the same draws; off, it is played
    // through the table's own steps (the benchmarks compare the two).
    void SetFastSimulation(bool fast) { m_simulation.fastWhenUnobserved = fast; }

private:
    struct FlowState {
        GameState currentGameState = GameState::NONE;
        // The states asked for while an entry action runs, entered once it has ended.
        std::deque<GameState> pendingStates;
        bool enteringState = false;
        int dealerVisualIndex = 0;
        int currentPlayerVisualIndex = 0;
        std::vector<RoundScore> gameScores;
        int tournamentLocalPlayerGameIndex = 0;
        // Scheduled calls and display callbacks of one game: a restart drops them all.
        LifetimeToken gameLifetime;
    };
    struct PliState {
        CardList pliCards;
        int cardToPlayCount = 0;
        int lastPlayedCardsPlayerGameIndex = 0;
        bool turnWasAlreadyJumped = false;
        // The trick before the current one ended with no card laid: every seat passed.
        bool previousPliWasEmpty = false;
        std::vector<std::int32_t> ranks;
        int pliIndex = 0;
    };
    // Where the exchange of a round stands, so that a second tap on a panel button cannot
    // swap the cards twice or start the round twice.
    enum class ExchangeStep { None, Choosing, Receiving };
    struct ExchangeState {
        ExchangeStep step = ExchangeStep::None;
        CardList humanReceived;
        int humanGiftCount = 0;
    };
    struct TimerState {
        std::unique_ptr<GameActionTimer> roundScoreTimer;
        float humanPlayerPlayTimer = 0.0f;
        float humanPlayerPlayTimerTotalDuration = 0.0f;
        bool humanPlayTimerShown = false;
        std::function<void()> playTimerCallback;
        int multiplayerCardsPlayedByAI = 0;
        bool humanOutPace = false;  // the play delay runs faster since the human went out
    };
    struct SimulationState {
        std::vector<RoundScore> simulatedScores;
        bool fastWhenUnobserved = true;
    };
    // Whether a round's deck is shuffled when the round is set up: a simulated game's first
    // deck is shuffled before its dealer is drawn.
    enum class RoundDeck { Shuffle, AlreadyShuffled };

    // game_manager_flow.cpp
    void RecordAndEnter(GameState state);
    void EnterState(GameState state);
    void EnterStateOnline(GameState state);
    void BuildSeatList();
    void SetupSeatRecords();
    void GiveComputerSeatsDistinctNames();
    bool ResumeSavedGame();
    void FailToStart(const char* reason);
    std::function<void()> GuardedByGame(void (GameManagerScript::*step)());
    void RunStep(TableStep step);
    void InitRound(RoundDeck deck);
    void WhenDealShown(const TablePacer::Callback& done);
    void ComputerTurn(GorlakPlayerScript& seat);
    void HumanTurn(GorlakPlayerScript& seat);
    void FirstPlayerOfRound();
    // game_manager_trick.cpp
    void TakeFinishingPlace(GorlakPlayerScript& seat, const CardList& cards);
    void HumanActionEnded();
    int PassedCount() const;
    int EmptyCount() const;
    // game_manager_exchange.cpp
    void SetupGift(int visualIndex, int place);
    void SwapWith(int visualIndex, int partnerPlace);
    int PreviousPlace(int visualIndex) const;
    // game_manager_scores.cpp
    void EndOfGame(const std::vector<int>& totals);
    void CreditTokens();
    // game_manager_simulation.cpp
    std::vector<RoundScore> SimulateFast();

    AppContext& m_context;
    LifetimeToken m_lifetime;
    HeadlessTableDisplay m_headlessDisplay;
    TableDisplay* m_display;
    GameEventListener* m_listener = nullptr;
    TurnChooser m_turnChooser;
    GiftChooser m_giftChooser;
    OnlineTableSeam* m_onlineSeam = nullptr;
    TournamentTableSeam* m_tournamentSeam = nullptr;
    std::vector<std::unique_ptr<GorlakPlayerScript>> m_seatObjects;
    std::vector<GorlakPlayerScript*> m_players;

    FlowState m_flow;
    TimedPacer m_timedPacer{m_context, m_flow.gameLifetime, [this](TableStep step) { RunStep(step); }};
    AtOncePacer m_atOncePacer{[this](TableStep step) { RunStep(step); }};
    TablePacer* m_pacer = &m_timedPacer;
    PliState m_pli;
    ExchangeState m_exchange;
    TimerState m_timers;
    SimulationState m_simulation;
};

}  // namespace zenarch
