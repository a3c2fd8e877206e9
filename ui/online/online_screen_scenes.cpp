#include "ui/online/online_screen_scenes.h"

#include <functional>
#include <memory>
#include <string>

#include "core/game_configuration.h"
#include "game/game_manager_script.h"
#include "platform/app_context.h"
#include "platform/room/room_connection.h"
#include "platform/room/room_hub.h"
#include "platform/scene/scene_manager.h"
#include "ui/gorlak_game_scene_script.h"
#include "ui/online/online_table_display_script.h"

namespace zenarch {
namespace {

// The room service these scenes' tables reach: inside the game, so that a picture needs no
// server and never waits on one.
struct OnlineScreenHub {
    room::RoomHub hub;
};

// Long enough for the deal's last card to land.
constexpr double DEAL_TIME = 3.5;

using Look = std::function<void(GorlakGameSceneScript& table, OnlineTableDisplayScript& display)>;

GorlakGameSceneScript& OpenOnlineTable(AppContext& context, scene::Element& root) {
    AppContext::Scope active(context);
    auto& connection = context.Get<room::RoomConnection>();
    connection.Install(context.Get<OnlineScreenHub>().hub.MakeClient(context));
    context.Get<GameConfiguration>().SetupOnline(GameConfiguration::ONLINE_CASUAL, context.Log());
    return root.AddChild<GorlakGameSceneScript>(context);
}

// A table seated and dealt, as it is once the game has started (the deal takes a moment).
void DealTable(GorlakGameSceneScript& scene) {
    GameManagerScript& table = scene.Table();
    table.SetGameState(GameState::INIT_MASTER);
    table.InitRound();
    table.SetGameState(GameState::DEAL);
}

void Register(AppContext& context, scene::SceneManager& scenes, const char* name, bool dealt, Look look) {
    scenes.Register(name, [&context, dealt, look](scene::Element& root) {
        GorlakGameSceneScript& table = OpenOnlineTable(context, root);
        AppContext::Scope active(context);
        OnlineTableDisplayScript* display = table.OnlineDisplay();
        if (!display) return;
        if (!dealt) return look(table, *display);
        // The look comes once the cards are in the hands and the dealer's banner has gone.
        DealTable(table);
        context.Schedule().Invoke(table.Lifetime(), "Look", DEAL_TIME, [&context, &table, display, look] {
            AppContext::Scope active(context);
            look(table, *display);
        });
    });
}

}  // namespace

void RegisterOnlineScreenScenes(AppContext& context, scene::SceneManager& scenes) {
    Register(context, scenes, "OnlineJoining", false,
             [](GorlakGameSceneScript& table, OnlineTableDisplayScript& display) {
                 table.PausePanel().HideButton();
                 display.ShowJoiningLoading();
             });
    Register(context, scenes, "OnlineJoiningError", false,
             [&context](GorlakGameSceneScript& table, OnlineTableDisplayScript& display) {
                 table.PausePanel().HideButton();
                 display.ShowJoiningError(context.Texts().Get("ErrorCheckConnection"), true);
             });
    Register(context, scenes, "OnlineChat", true,
             [](GorlakGameSceneScript&, OnlineTableDisplayScript& display) {
                 display.SetChatButtonShown(true);
                 display.ShowSeatChat(1, "Bien joué");
                 display.ChatPanel().Open();
             });
    Register(context, scenes, "OnlineTimer", true,
             [](GorlakGameSceneScript& table, OnlineTableDisplayScript& display) {
                 display.SetChatButtonShown(true);
                 table.Table().SetGameState(GameState::GAME);
                 display.SetPlayTimerBar(true, 0.6f);
             });
    Register(context, scenes, "OnlineDisconnected", true,
             [](GorlakGameSceneScript&, OnlineTableDisplayScript& display) {
                 display.SetChatButtonShown(true);
                 display.SetNetworkSignShown(true);
                 display.ShowDisconnectedPanel(true);
             });
    Register(context, scenes, "OnlineMessage", true,
             [](GorlakGameSceneScript&, OnlineTableDisplayScript& display) {
                 display.SetChatButtonShown(true);
                 display.ShowMessage("NotEnoughTokens", {});
             });
}

}  // namespace zenarch
