#pragma once

namespace zenarch {

class AppContext;
namespace scene {
class SceneManager;
}

// Scenes for looking at the online table through the game's own renderer (zenarch --scene
// NAME --screenshot FILE). Each is an online table on a room service inside the game (no
// network, the same picture every run); the live ones play the real flow, with bots (each an
// app of its own with a headless table) joining the player's room:
//   "OnlineJoining"       the service never answers: the joining panel, loading
//   "OnlineJoiningError"  the service's connection is closed: the error look, retry and host
//   "OnlineLobby"         the player alone in his room's lobby
//   "OnlineLobbyJoined"   two bots have joined
//   "OnlineLobbyFull"     three bots: the lobby is full and counts down
//   "OnlineBots"          the same, some seconds on: the game played with the bots
// and, put by hand on that game some seconds on:
//   "OnlineChat"          the chat panel open and a sentence in a seat's bubble
//   "OnlineDisconnected"  the network sign and the disconnected panel
//   "OnlineMessage"       the table's message box
void RegisterOnlineScreenScenes(AppContext& context, scene::SceneManager& scenes);

}  // namespace zenarch
