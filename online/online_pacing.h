#pragma once

namespace zenarch {

// The online table's own durations, in seconds: the lobby's timers, the watchdog's two
// thresholds, the retries and the delays of the hand-over. Named and explained once here.
namespace OnlinePacing {

// ---- The lobby ----
// After a person joins (or a seat turns from person to computer or back), the master may
// press start once this long has passed, and the game starts by itself after the second.
inline constexpr float LobbyMinTimeToContinue = 10.0f;
inline constexpr int DelayBeforeAutoStart = 30;
// Four people at the table: the countdown starts this long after the fourth arrived.
inline constexpr int LobbyFullTimeBeforeGameStart = 3;
// The final countdown, "GameWillStartIn 3, 2, 1".
inline constexpr float StartingDelay = 3.0f;
// A client sends its record a second time this long after the first, in case the first
// reached peers that had not yet set up their seats.
inline constexpr float DelaySyncPlayerDataInterval = 2.0f;
// The waiting label's dots move on this often.
inline constexpr float WaitLabelUpdateFrequency = 0.5f;

// ---- Seating ----
// A joiner who cannot be seated yet is tried again this often while he stays queued.
inline constexpr float SYNC_GAME_DATA_RETRY_DELAY = 0.3f;

// ---- The watchdog ----
// No progress for this long: the stalled turn is repaired (snapshot, computer play)...
inline constexpr float WaitingTimeSinceLastNetworkEvent = 20.0f;
// ...and for this long: the blocking player is ejected (or the master leaves the room).
inline constexpr float MaxWaitingTimeSinceLastNetworkEvent = 40.0f;

// ---- Leavers and the hand-over ----
// The master performs what a leaver still owed this long after he left, so that calls he
// sent just before leaving have come back first.
inline constexpr float DISCONNECTED_PLAYER_ACTION_DELAY = 1.0f;
// The disconnected panel shows this long before the game goes on offline.
inline constexpr float DisconnectedPanelTime = 3.0f;

}  // namespace OnlinePacing

}  // namespace zenarch
