// The lobby's countdown state machine and its view.
#include "online/lobby_manager_script.h"

#include <algorithm>
#include <cmath>

#include "online/online_pacing.h"

namespace zenarch {

namespace {

// The waiting label's trailing dots, three characters each so that the text does not move.
constexpr std::array<const char*, 4> WAIT_LABEL_ENDINGS{".  ", ".. ", "...", "   "};

// Seconds left as the countdown shows them: whole seconds rounded up, never below zero.
int SecondsShown(float secondsLeft) { return std::max(0, static_cast<int>(std::ceil(secondsLeft))); }

bool IsSeat(int gameIndex) { return gameIndex >= 0 && gameIndex < LobbyManagerScript::SEATS; }

}  // namespace

// Copies the pacing values into members, then enters SETUP. The waiting text must be set before
// SetState, because the entry into SETUP hands it to the view.
LobbyManagerScript::LobbyManagerScript(LobbyTable& table, LobbyView& view, int roundCount)
    : LobbyMinTimeToContinue(OnlinePacing::LobbyMinTimeToContinue),
      DelayBeforeAutoStart(OnlinePacing::DelayBeforeAutoStart),
      LobbyFullTimeBeforeGameStart(OnlinePacing::LobbyFullTimeBeforeGameStart),
      StartingDelay(OnlinePacing::StartingDelay),
      DelaySyncPlayerDataInterval(OnlinePacing::DelaySyncPlayerDataInterval),
      WaitLabelUpdateFrequency(OnlinePacing::WaitLabelUpdateFrequency),
      m_table(table),
      m_view(view),
      m_roundCount(roundCount) {
    SetupHeader(m_table.FormattedText("GameDescription",
                                      {m_table.Text("FriendlyGame"), std::to_string(m_roundCount)}));
    m_waitingText = m_table.Text("WaitForPlayers");
    SetState(STATE::SETUP);
}

// The gate for every state change. Entering the current state again does nothing, so the entry
// effects and timer resets do not repeat, and STARTED is final.
void LobbyManagerScript::SetState(STATE state) {
    if (state == m_state || m_state == STATE::STARTED) return;
    if (state == STATE::STARTED) {
        // A refused start returns before m_state changes, so the lobby stays where it was and can
        // ask again.
        if (!m_table.ValidateAndStartMultiplayerGame()) return;
        m_state = state;
        SetWaitingText(m_table.Text("GameIsStarting"), true);
        return;
    }
    // Falling back from STARTING to a waiting state lets players in again. STARTED has returned
    // above, so a started game keeps its room closed.
    if (m_roomClosed && state != STATE::STARTING && m_table.IsInLobbyGameState()) ReopenRoom();
    m_state = state;
    ShowStateOnEntry();
}

void LobbyManagerScript::ReopenRoom() {
    m_roomClosed = false;
    m_table.SetRoomOpen(true);
    // Clients take a StartingTimer above zero as the sign to enter STARTING, so an abandoned
    // countdown must go back to zero.
    StartingTimer = 0.0f;
}

// Runs once per change, after m_state is set. Besides the view it resets the clocks of the new
// state, so the update methods can count from zero.
void LobbyManagerScript::ShowStateOnEntry() {
    switch (m_state) {
        case STATE::NONE:
        case STATE::STARTED:
            break;
        case STATE::SETUP:
            SetTimerText("", false);
            m_view.SetOrLabelShown(false);
            SetWaitingText(m_waitingText, false);
            m_view.SetSpinner(false);
            m_fullLobbyTimer = 0.0f;
            break;
        // A new join (or a fall back to waiting) takes the start button away until the
        // wait after the join is over.
        case STATE::WAITING:
            HideStartButton();
            SetWaitingText(m_table.Text("WaitForPlayers"), true);
            SetTimerText("", false);
            m_view.SetSpinner(true);
            m_fullLobbyTimer = 0.0f;
            break;
        case STATE::WAITING_BUT_WILL_SOON_BE_ABLE_TO_START:
            HideStartButton();
            SetWaitingText(m_table.Text("WaitForPlayers"), true);
            // Shows the last timer text until UpdateSoonAbleToStart writes the new count.
            m_view.SetTimerLabel(m_timerText, true);
            m_view.SetSpinner(true);
            m_fullLobbyTimer = 0.0f;
            // The wait before the game can start is counted from this entry.
            TimeSinceLastPlayerJoined = 0.0f;
            break;
        case STATE::WAITING_BUT_CAN_START:
            SetWaitingText(m_waitingText, true);
            m_waitLabelTimer = 0.0f;
            m_waitLabelStep = 0;
            ShowStartButton(m_table.IsLobbyFull());
            m_view.SetTimerLabel(m_timerText, false);
            m_view.SetSpinner(false);
            m_fullLobbyTimer = 0.0f;
            break;
        // m_fullLobbyTimer is not reset here: the waiting states that lead to FULL have left it at
        // zero.
        case STATE::FULL:
            HideStartButton();
            SetWaitingText(m_waitingText, true);
            SetTimerText("", true);
            m_view.SetSpinner(false);
            break;
        case STATE::STARTING:
            HideStartButton();
            SetWaitingText(m_waitingText, true);
            m_view.SetTimerLabel(m_timerText, false);
            m_view.SetSpinner(false);
            // Only the master changes the room and restarts the countdown; a client arrives here
            // with a StartingTimer it must keep.
            if (m_table.IsMaster()) CloseRoom();
            break;
    }
}

void LobbyManagerScript::CloseRoom() {
    StartingTimer = 0.0f;
    // Remembered so that SetState knows to reopen the room if the start is called off.
    m_roomClosed = true;
    m_table.SetRoomOpen(false);
}

void LobbyManagerScript::SetupPlayer(int gameIndex, const GorlakPlayer& player) {
    // The per-seat arrays have exactly SEATS entries, so other indexes are dropped before they are
    // used.
    if (!IsSeat(gameIndex)) return;
    // The first valid seat record after ClientJoined swaps the loading indicator for the entries.
    if (m_loadingShown) {
        m_loadingShown = false;
        m_view.SetLoadingIndicator(false);
        m_view.SetEntriesShown(true);
    }
    const auto seat = static_cast<std::size_t>(gameIndex);
    // The first record of a seat only fills it in; without m_entrySet, a first person would look
    // like a change from the default false. If seat 2 is drawn as a person and later as a
    // computer, the second call restarts both waits.
    if (m_entrySet[seat] && m_isHuman[seat] != player.IsHuman) {
        TimeSinceLastPlayerJoined = 0.0f;
        StartingTimer = 0.0f;
    }
    m_entrySet[seat] = true;
    m_isHuman[seat] = player.IsHuman;
    m_view.SetupEntry(gameIndex, player);
}

// The "Or" between the waiting label and the button says the game may also start by itself;
// a full table starts by itself anyway. Only the master can start the game.
void LobbyManagerScript::ShowStartButton(bool isRoomFull) {
    const bool shown = m_table.IsMaster();
    m_startButtonShown = shown;
    m_view.SetStartButtonShown(shown);
    m_view.SetOrLabelShown(shown && !isRoomFull);
}

void LobbyManagerScript::HideStartButton() {
    m_startButtonShown = false;
    m_view.SetStartButtonShown(false);
    m_view.SetOrLabelShown(false);
}

void LobbyManagerScript::ClientJoined() {
    m_view.SetEntriesShown(false);
    m_view.SetLoadingIndicator(true);
    m_loadingShown = true;
}

void LobbyManagerScript::SetupHeader(const std::string& text) { m_view.SetHeader(text); }

// Text and visibility are kept as well as shown: later states show the same text again, and
// AnimateWaitingLabel checks that the label is visible.
void LobbyManagerScript::SetWaitingText(const std::string& text, bool shown) {
    m_waitingText = text;
    m_waitingShown = shown;
    m_view.SetWaitingLabel(text, shown);
}

void LobbyManagerScript::SetTimerText(const std::string& text, bool shown) {
    m_timerText = text;
    m_view.SetTimerLabel(text, shown);
}

std::string LobbyManagerScript::StartsInText(int secondsLeft) const {
    return m_table.FormattedText("GameWillStartIn", {std::to_string(secondsLeft)});
}

// Advances the shared clocks, lets the two outside triggers change the state, then runs the rule
// of the current state. The order matters: a full table takes priority over the waiting rules.
void LobbyManagerScript::Update(double deltaTime) {
    const auto dt = static_cast<float>(deltaTime);
    LobbyTimer += dt;
    TimeSinceLastPlayerJoined += dt;
    const bool master = m_table.IsMaster();
    // This is how a client follows the master into the countdown: the streamed timer has left
    // zero.
    if (!master && m_state != STATE::STARTING && m_state != STATE::STARTED && StartingTimer > 0.0f)
        SetState(STATE::STARTING);
    // The comparison relies on the order of the STATE values: everything before FULL gives way to
    // it, while STARTING and STARTED do not.
    if (master && m_table.IsLobbyFull() && m_state < STATE::FULL) {
        SetState(STATE::FULL);
        return;
    }
    switch (m_state) {
        case STATE::SETUP:
            SetState(STATE::WAITING);
            break;
        case STATE::WAITING_BUT_WILL_SOON_BE_ABLE_TO_START:
            UpdateSoonAbleToStart();
            break;
        case STATE::WAITING_BUT_CAN_START:
            UpdateCanStart(dt);
            break;
        case STATE::FULL:
            UpdateFull(dt);
            break;
        case STATE::STARTING:
            UpdateStarting(dt);
            break;
        case STATE::NONE:
        // WAITING has no timed exit; a full table, a streamed countdown or a SetState call from
        // outside moves it on.
        case STATE::WAITING:
        case STATE::STARTED:
            break;
    }
}

void LobbyManagerScript::UpdateSoonAbleToStart() {
    if (m_table.DebugFastLobby()) {
        SetState(STATE::WAITING_BUT_CAN_START);
        return;
    }
    // Cutting off the fraction and adding one shows the second in progress: with a wait of 5 and
    // 1.5 seconds gone, 3.5 becomes 3 and shows as 4. It reads 1 when the wait ends.
    SetTimerText(std::to_string(static_cast<int>(LobbyMinTimeToContinue - TimeSinceLastPlayerJoined) + 1),
                 true);
    // A client keeps showing the count; the master alone decides that the wait is over.
    if (m_table.IsMaster() && TimeSinceLastPlayerJoined >= LobbyMinTimeToContinue)
        SetState(STATE::WAITING_BUT_CAN_START);
}

void LobbyManagerScript::UpdateCanStart(float dt) {
    const auto autoStart = static_cast<float>(DelayBeforeAutoStart);
    if (TimeSinceLastPlayerJoined >= autoStart) {
        SetState(STATE::STARTING);
    } else if (TimeSinceLastPlayerJoined + StartingDelay >= autoStart) {
        // The count includes the STARTING phase still to come. With an automatic start at 30 and a
        // delay of 5, it appears at 25 seconds as 10 and reaches 5 at 30, where STARTING carries
        // on from 5.
        SetWaitingText(StartsInText(SecondsShown(autoStart - TimeSinceLastPlayerJoined + StartingDelay)),
                       true);
    } else {
        AnimateWaitingLabel(dt);
    }
}

// Counts the full-table wait and the starting delay as one. With 10 and 5 seconds the label runs
// from 15 down; at 10 seconds it shows 5 and STARTING takes over.
void LobbyManagerScript::UpdateFull(float dt) {
    m_fullLobbyTimer += dt;
    const int secondsLeft =
        SecondsShown(StartingDelay + static_cast<float>(LobbyFullTimeBeforeGameStart) - m_fullLobbyTimer);
    SetWaitingText(StartsInText(secondsLeft), true);
    // Compares the rounded number on the label, so the change comes just as that number reaches
    // the delay.
    if (StartingDelay >= static_cast<float>(secondsLeft)) SetState(STATE::STARTING);
}

void LobbyManagerScript::UpdateStarting(float dt) {
    const bool master = m_table.IsMaster();
    if (master && m_table.DebugFastLobby()) {
        SetState(STATE::STARTED);
        return;
    }
    // Only the master advances this timer; a client shows the value it was sent, so both count the
    // same seconds.
    if (master) StartingTimer += dt;
    SetWaitingText(StartsInText(SecondsShown(StartingDelay - StartingTimer)), true);
    // A refused start (a ranked table without opponents) keeps the lobby here, asking again.
    if (master && StartingTimer >= StartingDelay) SetState(STATE::STARTED);
}

void LobbyManagerScript::AnimateWaitingLabel(float dt) {
    m_waitLabelTimer += dt;
    if (m_waitLabelTimer < WaitLabelUpdateFrequency) return;
    // Reset before the visibility test, so a hidden label does not bring the test back on every
    // frame.
    m_waitLabelTimer = 0.0f;
    // Without the start button, as on a client, the dots stand still.
    if (!m_waitingShown || !m_startButtonShown) return;
    // Built from the plain text each time, because m_waitingText already carries the previous
    // dots.
    SetWaitingText(m_table.Text("WaitForPlayers") + WAIT_LABEL_ENDINGS[m_waitLabelStep], true);
    // Steps run 0, 1, 2, 3 and back to 0: one dot, two, three, none.
    m_waitLabelStep = (m_waitLabelStep + 1) % static_cast<int>(WAIT_LABEL_ENDINGS.size());
}

void LobbyManagerScript::StartMultiplayerGameClick() {
    // The ranked check comes first, so a refused click leaves clocks and state untouched.
    if (!m_table.IsMaster() || !m_table.ValidateRankedGamesForStartButton()) return;
    // Both clocks are moved to the end of their waits, as if the time had run out.
    LobbyTimer = LobbyMinTimeToContinue;
    TimeSinceLastPlayerJoined = static_cast<float>(DelayBeforeAutoStart);
    SetState(STATE::STARTING);
}

namespace {

// One band of players online: the level of each season rank up to `lastRank`, best first;
// ranks past the last step have level 0.
struct LevelStep {
    int lastRank;
    int level;
};
struct PlayersBand {
    // The band applies from this number of players upwards.
    int minPlayersOnline;
    std::vector<LevelStep> steps;
};

// Too few players online to split them: everyone meets everyone at level 0.
const std::vector<PlayersBand>& PlayersBands() {
    // Bands must stay in falling order of players and steps in rising order of rank, because
    // GetRoomRanking takes the first match in each.
    static const std::vector<PlayersBand> bands{
        {500, {{5, 8}, {7, 7}, {9, 6}, {11, 5}, {13, 4}, {15, 3}, {17, 2}, {19, 1}}},
        {300, {{6, 4}, {11, 3}, {16, 2}, {19, 1}}},
        {100, {{7, 3}, {14, 2}, {19, 1}}},
        {50, {{10, 2}, {17, 1}}},
        {30, {{12, 1}}},
    };
    return bands;
}

}  // namespace

// The first band whose minimum is reached decides alone. With 350 online, rank 8 skips the 500
// band, passes the step up to 6 and stops at 11, giving level 3.
int GetRoomRanking(int seasonRank, int playersOnline) {
    for (const PlayersBand& band : PlayersBands()) {
        if (playersOnline < band.minPlayersOnline) continue;
        for (const LevelStep& step : band.steps)
            if (seasonRank <= step.lastRank) return step.level;
        // A rank past the band's last step does not try the smaller bands: rank 18 with 60 online
        // gets 0.
        return 0;
    }
    // Fewer than 30 players, or the -1 of an unknown number, match no band.
    return 0;
}

}  // namespace zenarch
