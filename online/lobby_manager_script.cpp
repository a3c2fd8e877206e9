// The lobby's countdown state machine and its view.
#include "online/lobby_manager_script.h"

#include "online/online_pacing.h"

namespace zenarch {

LobbyManagerScript::LobbyManagerScript(LobbyTable& table, LobbyView& view, int roundCount)
    : LobbyMinTimeToContinue(OnlinePacing::LobbyMinTimeToContinue),
      DelayBeforeAutoStart(OnlinePacing::DelayBeforeAutoStart),
      LobbyFullTimeBeforeGameStart(OnlinePacing::LobbyFullTimeBeforeGameStart),
      StartingDelay(OnlinePacing::StartingDelay),
      DelaySyncPlayerDataInterval(OnlinePacing::DelaySyncPlayerDataInterval),
      WaitLabelUpdateFrequency(OnlinePacing::WaitLabelUpdateFrequency),
      m_table(table),
      m_view(view),
      m_roundCount(roundCount) {}

void LobbyManagerScript::SetState(STATE state) { m_state = state; }
void LobbyManagerScript::SetupPlayer(int, const GorlakPlayer&) {}
void LobbyManagerScript::ShowStartButton(bool) {}
void LobbyManagerScript::HideStartButton() {}
void LobbyManagerScript::ClientJoined() {}
void LobbyManagerScript::SetupHeader(const std::string&) {}
void LobbyManagerScript::Update(double) {
    // Not built yet: the fields are there for the countdown.
    (void)m_table;
    (void)m_view;
    (void)m_entrySet;
    (void)m_loadingShown;
    (void)m_fullLobbyTimer;
    (void)m_waitLabelTimer;
    (void)m_waitLabelStep;
    (void)m_roundCount;
}
void LobbyManagerScript::StartMultiplayerGameClick() {}

int GetRoomRanking(int, int) { return 0; }

}  // namespace zenarch
