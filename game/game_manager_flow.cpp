// The flow of a table: its start, the state machine, the set-up of a game and of each
// round, the deal, the start of every turn, the end of a round, pause, restart and leaving.
#include <algorithm>
#include <string>

#include "core/card_order.h"
#include "core/deck.h"
#include "core/game_configuration.h"
#include "core/rules.h"
#include "game/game_manager_script.h"
#include "game/game_save.h"
#include "game/table_pacing.h"
#include "platform/app_context.h"
#include "profile/kovo_player.h"
#include "profile/rule_settings.h"
#include "profile/session.h"
#include "profile/settings.h"

namespace zenarch {

// The display pointer starts at the headless display, so the table can run before, or without,
// AttachDisplay. Seat objects are built once for the largest table; BuildSeatList later picks as
// many as the game needs.
GameManagerScript::GameManagerScript(AppContext& context)
    : m_context(context), m_headlessDisplay(context.Schedule()), m_display(&m_headlessDisplay) {
    for (int i = 0; i < Settings::MAX_PLAYERS; ++i)
        m_seatObjects.push_back(std::make_unique<GorlakPlayerScript>(this));
}

GameManagerScript::~GameManagerScript() = default;

// Null puts the headless display back, which keeps m_display non-null: the rest of the flow calls
// it without a check.
void GameManagerScript::AttachDisplay(TableDisplay* display) {
    m_display = display ? display : &m_headlessDisplay;
}

void GameManagerScript::Start() {
    const Settings& settings = Settings::Current(m_context);
    DebugAutoPlay = settings.DebugFastPlay;
    DebugFastLobby = settings.DebugFastLobby;
    DebugFastExchange = settings.DebugFastExchange;
    DebugFastScores = settings.DebugFastScores;
    const int players = PlayerCount();
    // Checked before any state is entered, because later steps divide by PlayerCount() and use it
    // to index the seat objects made in the constructor.
    if (players < 3 || players > Settings::MAX_PLAYERS || GameLimit() < 1)
        return FailToStart("A table needs 3 to 7 players and at least one round");
    if (IsOnlineGame()) {
        if (!m_onlineSeam) return FailToStart("No room service for an online table");
        m_onlineSeam->StartTable(*this);
        return;
    }
    if (IsTournamentGame() && !m_tournamentSeam) return FailToStart("No tournament for a tournament table");
    // Relies on the check above having returned when the seam is null. A negative index means that
    // the local player has no seat in this tournament.
    if (IsTournamentGame() && m_tournamentSeam->LocalPlayerTournamentGameIndex() < 0)
        return FailToStart("The tournament seats no human at any table");
    SetGameState(GameState::INIT_OFFLINE);
}

void GameManagerScript::FailToStart(const char* reason) {
    m_context.Log().Write(std::string("Table not started: ") + reason);
    GoToMenu();
}

// Requests go through a queue so that entry actions follow each other instead of nesting. Entering
// INIT_OFFLINE runs InitGame, whose InitRound asks for DEAL; that request only joins the queue,
// InitGame returns, and the loop then enters DEAL. An entry action therefore finishes under its
// own state, and code after a nested SetGameState call must not expect the new state to be entered
// yet.
void GameManagerScript::SetGameState(GameState state) {
    m_flow.pendingStates.push_back(state);
    if (m_flow.enteringState) return;  // asked by an entry action: entered once it has ended
    m_flow.enteringState = true;
    while (!m_flow.pendingStates.empty()) {
        const GameState next = m_flow.pendingStates.front();
        m_flow.pendingStates.pop_front();
        RecordAndEnter(next);
    }
    m_flow.enteringState = false;
}

// The current state is set first, so the listener and the entry action both read the new one.
// AfterStateChange comes once the entry action has returned, but before a state that this action
// queued is entered.
void GameManagerScript::RecordAndEnter(GameState state) {
    const bool online = IsOnlineGame();
    if (online) m_context.Log().Write(std::string("Set game state: ") + GameStateName(state));
    m_flow.currentGameState = state;
    if (m_listener) m_listener->OnGameState(state);
    if (online)
        EnterStateOnline(state);
    else
        EnterState(state);
    if (online && m_onlineSeam) m_onlineSeam->AfterStateChange(*this, state);
}

// The exchange and the end of a trick only schedule a step with the pacer here. The table stays in
// that state until RunStep carries the step out, while the other cases do their work at once.
void GameManagerScript::EnterState(GameState state) {
    switch (state) {
        case GameState::INIT_OFFLINE:
            return InitGame();
        case GameState::DEAL:
            return DealCards();
        case GameState::GAME:
            return StartPli();
        case GameState::CARDS_EXCHANGE:
            return m_pacer->After(TablePacing::EXCHANGE_START_DELAY, TableStep::ProceedToCardsExchange);
        case GameState::END_ROUND:
            return EndRound();
        case GameState::END_PLI:
            return m_pacer->After(TablePacing::END_PLI_DELAY, TableStep::EndPli);
        case GameState::SCORE:
            return SetupScores();
        default:
            return;  // the other states have no offline entry action
    }
}

// A case that returns has handled the state fully; one that breaks goes on to the seam's
// EnterState at the end. The two INIT states do both: the common set-up first, then the seam's
// part on seats that are ready.
void GameManagerScript::EnterStateOnline(GameState state) {
    switch (state) {
        case GameState::INIT_MASTER:
        case GameState::INIT_CLIENT:
            InitGame();
            break;
        case GameState::DEAL:
            return DealCards();
        case GameState::GAME:
            return StartPli();
        case GameState::CARDS_EXCHANGE:
            // A simulated online table goes straight to the gifts; a watched one chooses
            // them in its multiplayer state.
            if (!m_pacer->IsWatched()) return m_pacer->Now(TableStep::ProceedToCardsExchange);
            break;
        case GameState::END_ROUND:
            return EndRound();
        case GameState::END_PLI:
            return EnterState(state);
        case GameState::SCORE:
            return SetupScores();
        default:
            break;
    }
    if (m_onlineSeam) m_onlineSeam->EnterState(*this, state);
}

// The callback holds a watch on the current game, not just the table. When ResetGame resets
// gameLifetime the watch expires, so a banner or panel callback left from the old game does
// nothing instead of acting on the new one.
std::function<void()> GameManagerScript::GuardedByGame(void (GameManagerScript::*step)()) {
    return [this, step, game = m_flow.gameLifetime.Watch()] {
        if (!game.expired()) (this->*step)();
    };
}

// The pacer is given steps as enum values, and this is where each becomes a method call. A new
// TableStep needs a case here, or running it does nothing.
void GameManagerScript::RunStep(TableStep step) {
    switch (step) {
        case TableStep::NextPlayerPlay:
            return NextPlayerPlay();
        case TableStep::EndPli:
            return EndPli();
        case TableStep::ProceedToCardsExchange:
            return ProceedToCardsExchange();
        case TableStep::EndDeal:
            return EndDeal();
        case TableStep::StartNextRound:
            return StartNextRound();
    }
}

// ---- A new game ----

void GameManagerScript::InitGame() {
    const bool online = IsOnlineGame();
    // The rules are loaded before the reference is read, so the usage event reports those of this
    // game.
    RuleSettings::Load(m_context, online);
    const RuleFlags& rules = m_context.Get<RuleFlags>();
    m_context.Log().UsageEvent("Rules", {{"equal", std::to_string(rules.AllowToPlayEqualCard)},
                                         {"finish2", std::to_string(rules.FinishWith2TurnGorlak)},
                                         {"revolution", std::to_string(rules.AllowRevolution)},
                                         {"jump", std::to_string(rules.AllowJumpTurnIf2CardsSameValue)}});
    m_context.Log().UsageEvent(
        "GameType", {{"type", GameConfiguration::TypeName(m_context.Get<GameConfiguration>().GameType)}});
    // The pause flag lives in the context and can outlast a table. Left set, it would keep every
    // timer of the new game from counting.
    GameActionTimer::SetGamePaused(m_context, false);
    m_display->SetupPauseButtons(online               ? TableButtonSet::Multiplayer
                                 : IsTournamentGame() ? TableButtonSet::Tournament
                                                      : TableButtonSet::Local);
    BuildSeatList();
    if (!online) {
        InitGorlakScene();
        if (IsGameSimulation() && m_tournamentSeam) m_tournamentSeam->StartBackgroundSimulation(*this);
    }
    InitGorlakLogic();
}

// The list holds plain pointers into m_seatObjects, which owns the seats and reuses them from game
// to game. It is cleared first because a restart comes through here again and would otherwise
// append the same seats twice.
void GameManagerScript::BuildSeatList() {
    m_players.clear();
    for (int i = 0; i < PlayerCount(); ++i)
        m_players.push_back(m_seatObjects[static_cast<std::size_t>(i)].get());
    m_display->ShowSeatLayout(PlayerCount());
}

void GameManagerScript::InitGorlakScene() {
    m_display->ShowPauseButton(true);
    m_display->SetPauseVisible(false);
    InitTimers();
    if (IsTournamentGame() && m_tournamentSeam)
        m_flow.tournamentLocalPlayerGameIndex = m_tournamentSeam->LocalPlayerTournamentGameIndex();
}

void GameManagerScript::InitGorlakLogic() {
    m_display->HideTournamentLoadingPanel();
    // This draw is a default: ResumeSavedGame replaces the dealer, and the emptied scores, when it
    // finds a game to continue.
    m_flow.dealerVisualIndex = m_context.Random().Range(0, PlayerCount());
    m_flow.gameScores.clear();
    SetupSeatRecords();
    if (IsOnlineGame()) return;
    // The result is not needed, as a round starts either way. It has to come before InitRound,
    // which takes the first player from the scores and finishing order restored here.
    ResumeSavedGame();
    InitRound();
}

void GameManagerScript::SetupSeatRecords() {
    const bool online = IsOnlineGame();
    for (int i = 0; i < PlayerCount(); ++i) {
        GorlakPlayerScript& seat = PlayerAt(i);
        seat.Init();
        // The tournament is asked first, so the human's seat takes its record from the seam too,
        // with i == 0 marking it. At other tables seat 0 is built from the local profile and the
        // rest are computer players.
        if (IsTournamentGame() && m_tournamentSeam)
            seat.Setup(m_tournamentSeam->PlayerRecord(GetTournamentGameIndex(i), i == 0), online);
        else if (i == LOCAL_HUMAN_PLAYER_VISUAL_INDEX)
            seat.Setup(GorlakPlayer::FromLocalProfile(KovoPlayer::Current(m_context), online), online);
        else
            seat.Setup(
                GorlakPlayer::ComputerPlayer(i, online, m_context.Random(), m_context.Texts().IsFrench(),
                                             Settings::Current(m_context).GorlakPlayersNames),
                online);
    }
    if (!IsTournamentGame()) GiveComputerSeatsDistinctNames();
}

// Two seats of one name cannot be told apart on the table or in the scores: a computer
// seat whose name an earlier seat (the human's first) already bears takes another one for
// this table. People keep theirs, and so do a tournament's entrants.
void GameManagerScript::GiveComputerSeatsDistinctNames() {
    std::vector<std::string> taken;
    for (GorlakPlayerScript* seat : m_players) {
        std::string name = seat->Name();
        const bool clash = std::find(taken.begin(), taken.end(), name) != taken.end();
        if (clash && !seat->IsHuman() && seat->PlayerData && seat->PlayerData->KovoData) {
            name = KovoPlayer::GetRandomNameOtherThan(m_context, taken);
            GorlakPlayer renamed = *seat->PlayerData;
            // Copying the GorlakPlayer copies only the pointer to its KovoData. Without a fresh
            // KovoPlayer the new name would also show wherever else that record is held.
            renamed.KovoData = std::make_shared<KovoPlayer>(*renamed.KovoData);
            renamed.KovoData->Name = name;
            seat->SetupData(std::move(renamed), IsOnlineGame());
        }
        // The final name is recorded, new or kept. With seats A, B, B the third is renamed to
        // something other than A and B, and a fourth seat is then checked against all three.
        taken.push_back(std::move(name));
    }
}

// Continuing a saved quick-play game: the same table resumes at the start of the round
// after the last one saved, with the scores so far, the next dealer, and the finishing
// order of the last round (which decides the exchange and the first player).
bool GameManagerScript::ResumeSavedGame() {
    Session& session = Session::Current(m_context);
    // Each early return leaves the random dealer and empty scores from InitGorlakLogic in place,
    // so the caller carries on with a new game.
    if (!session.LoadExistingGame || IsTournamentGame() || IsGameSimulation()) return false;
    session.LoadExistingGame = false;  // once: a new game at this table starts afresh
    const std::optional<GameSave> save =
        GameSave::LoadResumable(m_context, GameSave::QUICKPLAY_PREFIX, PlayerCount(), GameLimit());
    if (!save) {
        m_context.Log().Write("Saved game not resumable, starting a new game");
        return false;
    }
    m_flow.gameScores = *save->Scores;
    m_flow.dealerVisualIndex = (save->DealerIndex + 1) % PlayerCount();
    m_context.Get<GameConfiguration>().ExpertComputers = save->ExpertComputers;
    const RoundScore& last = m_flow.gameScores.back();
    // A saved score maps game index to place, while m_pli.ranks maps place to game index, so the
    // table is turned round. Saved places {2, 0, 1} become ranks {1, 2, 0}, and the last entry,
    // game index 0, leads the next round. Each place is used as an index, so it must lie between 0
    // and PlayerCount() - 1.
    std::vector<std::int32_t> ranks(static_cast<std::size_t>(PlayerCount()), -1);
    for (int g = 0; g < PlayerCount(); ++g) {
        const std::int32_t place = last.Ranks[static_cast<std::size_t>(g)];
        ranks[static_cast<std::size_t>(place)] = g;
        PlayerOfGameIndex(g).LastRank = place;
    }
    m_pli.ranks = std::move(ranks);
    return true;
}

// ---- A round ----

void GameManagerScript::InitRound() { InitRound(RoundDeck::Shuffle); }

// The order matters: the first player is read from the old finishing order before it is filled
// with -1, and the seats are reset before the DEAL state adds cards to their hands. With a
// RoundDeck other than Shuffle, the deal uses the cards the context's Deck already holds.
void GameManagerScript::InitRound(RoundDeck deck) {
    FirstPlayerOfRound();
    m_context.Get<CardOrderState>().SetRevolution(false);
    if (m_pacer->IsWatched()) m_display->ShowRevolutionToken(false);
    m_pli.ranks.assign(static_cast<std::size_t>(PlayerCount()), -1);
    m_pli.previousPliWasEmpty = false;
    if (deck == RoundDeck::Shuffle) m_context.Get<Deck>().Init(m_context.Random());
    for (GorlakPlayerScript* seat : m_players) seat->Reset();
    PlayerAt(m_flow.dealerVisualIndex).SetDealer();
    m_pli.pliIndex = 0;
    if (m_context.Log().Enabled())
        m_context.Log().UsageEvent("RoundStarted", {{"round", std::to_string(m_flow.gameScores.size() + 1)}});
    if (IsOnlineGame()) {
        if (m_onlineSeam) m_onlineSeam->OnRoundInitialised(*this);
        return;
    }
    SetGameState(GameState::DEAL);
}

// The last finisher of the previous round plays first; in the first round, the seat after
// the dealer. Read before the finishing order is emptied.
void GameManagerScript::FirstPlayerOfRound() {
    const int players = PlayerCount();
    // The list must be full size and its last place filled. It holds game indices, hence the
    // conversion to a visual index before the seat is made current.
    if (!m_flow.gameScores.empty() && static_cast<int>(m_pli.ranks.size()) == players &&
        m_pli.ranks.back() >= 0)
        SetCurrentPlayerVisualIndex(GetLocalVisualIndex(m_pli.ranks.back()));
    else
        SetCurrentPlayerVisualIndex(m_flow.dealerVisualIndex + 1);
}

void GameManagerScript::DealCards() {
    const bool watched = m_pacer->IsWatched();
    if (watched) {
        m_display->PlayDealSound();
        m_display->ShowStatus(PlayerAt(m_flow.dealerVisualIndex).Name() + " " + m_context.Texts().Get("Deal"),
                              StatusDuration::isShort, nullptr);
    }
    CardList& deck = m_context.Get<Deck>().Cards();
    const int players = PlayerCount();
    const int total = deck.Count();
    // Every seat gets the same number of cards and the remainder stays out of play. A deck of 52
    // with 5 players leaves 2: the loop stops once 50 are taken, 10 for each seat, starting with
    // the seat after the dealer.
    const int undealt = total % players;
    int taken = 0;
    for (int visual = m_flow.dealerVisualIndex + 1; total - taken > undealt; ++visual, ++taken)
        PlayerAt(visual % players).Hand.Add(deck[taken]);
    // The name refers to the context's own deck, so this leaves just the undealt cards there; the
    // same list goes to the listener as the undealt part.
    deck = deck.GetRange(taken, total - taken);
    for (GorlakPlayerScript* seat : m_players) {
        seat->SortHand(false);
        if (watched) seat->ShowCardCount();
    }
    if (m_listener) {
        std::vector<const CardList*> hands;
        // These point to the seats' live hands. A listener that needs the deal later has to copy
        // them during the call, since playing changes them.
        for (int g = 0; g < players; ++g) hands.push_back(&PlayerOfGameIndex(g).Hand);
        m_listener->OnDeal(static_cast<int>(m_flow.gameScores.size()) + 1,
                           GetGameIndex(m_flow.dealerVisualIndex), hands, deck);
    }
    m_pacer->AfterAnimation([this](const TablePacer::Callback& done) { WhenDealShown(done); },
                            TableStep::EndDeal);
}

// The human's hand shows the deal; without a hand on screen the deal ends on the next frame.
void GameManagerScript::WhenDealShown(const TablePacer::Callback& done) {
    GorlakPlayerScript& human = HumanPlayerScript();
    if (human.HandScript())
        human.AnimateCardsDeal(done);
    else
        m_headlessDisplay.Later(done);
}

void GameManagerScript::EndDeal() {
    if (IsOnlineGame() && m_context.Log().Enabled())
        for (int g = 0; g < PlayerCount(); ++g)
            m_context.Log().Write("hand of player n°" + std::to_string(g) + " : " +
                                  PlayerOfGameIndex(g).Hand.ToString());
    // From the second round on, the exchange comes between the deal and the first trick, and
    // ValidateCardExchange then announces the starter and enters GAME.
    if (!m_flow.gameScores.empty()) return SetGameState(GameState::CARDS_EXCHANGE);
    if (IsOnlineGame()) {
        if (m_onlineSeam) m_onlineSeam->OnFirstRoundDealt(*this);
        return;
    }
    AnnounceWhoStart();
    SetGameState(GameState::GAME);
}

void GameManagerScript::AnnounceWhoStart() {
    // Titles come from the last round's places, so there is nothing to announce in the first
    // round.
    if (m_flow.gameScores.empty() || !m_pacer->IsWatched()) return;
    // The banner names the seat that leads, with the title it finished the last round with.
    const GorlakPlayerScript* starter = CurrentPlayer();
    const auto title = starter ? RoundScore::TitleOf(starter->LastRank, PlayerCount()) : std::nullopt;
    const std::string text =
        starter && title
            ? m_context.Texts().GetFormatted(
                  "SeatStarts", {starter->Name(), RoundScore::GetTitleLabel(*title, m_context.Texts())})
            : m_context.Texts().GetFormatted(
                  "GorlakStarts", {RoundScore::GetTitleLabel(RoundScore::GORLAK, m_context.Texts())});
    m_display->ShowStatus(text, StatusDuration::isShort, nullptr);
}

// ---- A turn ----

void GameManagerScript::PlayerPlay() {
    GorlakPlayerScript* seat = CurrentPlayer();
    if (!seat) return;
    seat->ClearState();
    // The local human's seat also counts as a computer seat in a simulation or under
    // DebugAutoPlay, which lets a table play itself through.
    const bool computerTurn =
        CurrentPlayerVisualIndex() != LOCAL_HUMAN_PLAYER_VISUAL_INDEX || IsGameSimulation() || DebugAutoPlay;
    if (computerTurn)
        ComputerTurn(*seat);
    else
        HumanTurn(*seat);
}

void GameManagerScript::ComputerTurn(GorlakPlayerScript& seat) {
    // A jumped seat leaves before turnWasAlreadyJumped is cleared, so the flag keeps its value
    // during PlayerJump. It is cleared for a seat that really gets its turn.
    if (seat.IsJumped()) return PlayerJump();
    m_pli.turnWasAlreadyJumped = false;
    if (m_pacer->IsWatched()) seat.StartActiveTurn();
    // When the seam answers true, the turn ends here with no cards chosen.
    if (IsOnlineGame() && m_onlineSeam && m_onlineSeam->WaitForRemoteTurn(*this, seat)) return;
    const CardList cards = m_turnChooser ? m_turnChooser(seat) : seat.GetCardsToPlay();
    if (cards.IsEmpty()) return PlayerPass();
    // Offline, the chosen cards leave the hand before PlayCards sees them; online they are still
    // in the hand at this point. The loop runs over the chosen list, not over the hand it
    // shortens.
    if (!IsOnlineGame())
        for (const CardRef& card : cards) seat.Hand.Remove(card);
    PlayCards(cards);
}

void GameManagerScript::HumanTurn(GorlakPlayerScript& seat) {
    if (seat.IsJumped()) {
        // The jump waits for the banner to end so the player can read why the turn passed by. The
        // guard drops it if the game is restarted meanwhile.
        m_display->ShowStatus(m_context.Texts().Get("PlayerWasJumped"), StatusDuration::isShort,
                              GuardedByGame(&GameManagerScript::PlayerJump));
        return;
    }
    if (IsOnlineGame() && m_onlineSeam) m_onlineSeam->OnLocalHumanTurn(*this);
    m_pli.turnWasAlreadyJumped = false;
    // Both conditions are needed: a player with nothing to play but AutoPass off still gets the
    // turn and the pass button.
    if (seat.NoCardToPlay() && Settings::Current(m_context).AutoPass) return PlayerPass();
    if (!seat.Passed && !seat.IsEmpty()) {
        seat.ScaleHand(true);
        seat.ShowPassButton(true);
    }
    seat.ClearWasCardPlayed();
    seat.RefreshDisplayedHand(true);
}

// ---- The end of a round and the next one ----

void GameManagerScript::EndRound() {
    RoundScore score;
    const int players = PlayerCount();
    // Turns the finishing order, place to game index, into a place for each game index. Ranks {2,
    // 0, 3, 1} give places {1, 3, 0, 2}: game index 0 stands at position 1, so it came second. A
    // game index missing from the order gets -1.
    for (int g = 0; g < players; ++g) {
        std::int32_t place = -1;
        for (int p = 0; p < static_cast<int>(m_pli.ranks.size()); ++p)
            if (m_pli.ranks[static_cast<std::size_t>(p)] == g) place = p;
        score.Ranks.push_back(place);
        PlayerOfGameIndex(g).LastRank = place;
    }
    m_flow.gameScores.push_back(score);
    if (IsGameSimulation()) m_simulation.simulatedScores.push_back(score);
    // The score is already stored, so the size of the list is the number of the round just ended,
    // counted from 1.
    if (m_listener) m_listener->OnRoundEnd(static_cast<int>(m_flow.gameScores.size()), score.Ranks);
    SetGameState(GameState::SCORE);
}

void GameManagerScript::StartNextRound() {
    // Only while a round's scores are up: the score panel's button may be pressed once.
    if (IsGameOver() || CurrentGameState() != GameState::SCORE) return;
    if (m_pacer->IsWatched()) m_display->HideScores();
    if (IsOnlineGame()) {
        if (m_timers.roundScoreTimer) m_timers.roundScoreTimer->Reset();
        if (m_onlineSeam) m_onlineSeam->OnStartNextRound(*this);
        return;
    }
    // Moved on before InitRound, which marks the dealer and whose deal starts after that seat.
    // With 5 players, dealer 4 is followed by 0.
    m_flow.dealerVisualIndex = (m_flow.dealerVisualIndex + 1) % PlayerCount();
    InitRound();
}

void GameManagerScript::ResetGame() {
    // Whatever the old game still had scheduled (a trick closing, cards landing) ends here.
    m_flow.gameLifetime.Reset();
    m_exchange = ExchangeState{};
    m_flow.gameScores.clear();
    m_display->ClearPauseScores();
    m_display->ClearScores();
    m_display->HideExchangePanel();
    m_context.Get<Deck>().Init(m_context.Random());
    HideCards();
    // The active turn is closed while the old seat list still stands; entering INIT_OFFLINE
    // rebuilds it.
    if (GorlakPlayerScript* current = CurrentPlayer()) current->EndActiveTurn();
    SetGameState(GameState::INIT_OFFLINE);
}

void GameManagerScript::HideCards() { m_display->HideCards(); }

// ---- Pause and leaving ----

void GameManagerScript::TogglePause() {
    const bool visible = !m_display->IsPauseVisible();
    m_display->SetPauseVisible(visible);
    // Online the panel opens but the timers go on, since the game is shared with other players.
    if (!IsOnlineGame()) GameActionTimer::SetGamePaused(m_context, visible);
}

// Unlike TogglePause, this and ResumeTimers leave the panel alone and act at online tables too.
void GameManagerScript::PauseTimers() { GameActionTimer::SetGamePaused(m_context, true); }

void GameManagerScript::ResumeTimers() { GameActionTimer::SetGamePaused(m_context, false); }

void GameManagerScript::PauseRestartClick() {
    // Expects the pause panel to be open: the toggle then closes it and lets the timers count
    // again.
    TogglePause();
    ResetGame();
}

void GameManagerScript::PauseMainMenuClick() { GoToMenu(); }

void GameManagerScript::ScoreMenuNewGameClick() {
    m_display->HideScores();
    ResetGame();
}

void GameManagerScript::ScoreSummaryPanelMenuClick() {
    // Leaving from the final scores drops the save, so a finished game is not offered again.
    // PauseMainMenuClick skips this and keeps the save for later.
    if (!IsOnlineGame()) {
        if (IsTournamentGame())
            GameSave::ResetTournamentGameSave(m_context);
        else
            GameSave::ResetQuickPlayGameSave(m_context);
    }
    GoToMenu();
}

void GameManagerScript::ScoreSummaryPanelTournoiNextStepClick() {
    if (IsTournamentGame() && m_tournamentSeam) m_tournamentSeam->NextStep(*this);
}

void GameManagerScript::GoToMenu() {
    m_display->ShowLoadingPanel();
    if (IsOnlineGame() && m_onlineSeam) m_onlineSeam->OnLeaveTable(*this);
    // Bound to the table's own lifetime rather than gameLifetime, so resetting the game does not
    // by itself cancel the way to the menu.
    m_context.Schedule().Invoke(m_lifetime, "LoadMenu", TablePacing::LOAD_MENU_DELAY, [this] { LoadMenu(); });
}

void GameManagerScript::LoadMenu() {
    // Set before the scene is loaded, so the menu can already read it when it starts.
    Session::Current(m_context).IsBackFromGame = true;
    m_display->LoadMenuScene();
}

void GameManagerScript::BackKeyPressed() {
    const GameState state = CurrentGameState();
    // Before the game the back key leaves the room and the table (GoToMenu tells the seam).
    if (state == GameState::LOBBY || state == GameState::JOINING_GAME) return GoToMenu();
    TogglePause();
}

}  // namespace zenarch
