#pragma once

namespace zenarch {

class AppContext;
namespace scene {
class SceneManager;
}

// Scenes for looking at the online table's displays through the game's own renderer
// (zenarch --scene NAME --screenshot FILE), each an online table on a room service inside
// the game (no network) put in one look:
//   "OnlineJoining"       the joining panel, loading
//   "OnlineJoiningError"  the joining panel, its error with retry and host
//   "OnlineChat"          a dealt table with the chat panel open and a sentence in a bubble
//   "OnlineTimer"         a dealt table with the human's turn timer bar
//   "OnlineDisconnected"  the network sign and the disconnected panel
//   "OnlineMessage"       the table's message box
void RegisterOnlineScreenScenes(AppContext& context, scene::SceneManager& scenes);

}  // namespace zenarch
