#include "ui/online/online_screen_scenes.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/game_configuration.h"
#include "game/game_manager_script.h"
#include "online/game_manager_online.h"
#include "platform/app_context.h"
#include "platform/lifetime.h"
#include "platform/room/room_connection.h"
#include "platform/room/room_hub.h"
#include "platform/scene/scene_manager.h"
#include "profile/kovo_player.h"
#include "profile/settings.h"
#include "ui/gorlak_game_scene_script.h"
#include "ui/online/online_table_display_script.h"

namespace zenarch {
namespace {

// The bots' game has begun and the first tricks are on the table by then.
constexpr double IN_GAME_TIME = 14.0;
// The player's table has made its room by then, and bots may join it.
constexpr double ROOM_MADE_TIME = 0.5;
constexpr const char* BOT_NAMES[] = {"Chloé", "Hugo", "Inès"};

// A bot at the table: an app of its own with a headless table, whose seat the computer
// player plays at once, on the same in-game room service as the player's table.
struct OnlineScreenBot {
    OnlineScreenBot(room::RoomHub& hub, const AppPaths& paths, std::uint64_t seed, const std::string& name)
        : context(AppPaths{{}, paths.assetsFolder}, seed) {
        AppContext::Scope active(context);
        KovoPlayer::Current(context).Name = name;
        Settings& settings = Settings::Current(context);
        settings.DebugFastPlay = true;
        settings.DebugFastExchange = true;
        context.Get<GameConfiguration>().SetupOnline(GameConfiguration::ONLINE_CASUAL, context.Log());
        client = hub.MakeClient(context);
        online = std::make_unique<GameManagerOnline>(table, *client);
        table.Start();
    }
    ~OnlineScreenBot() {
        online.reset();
        client.reset();
    }

    AppContext context;
    GameManagerScript& table = context.Get<GameManagerScript>();
    std::unique_ptr<room::RoomClient> client;
    std::unique_ptr<GameManagerOnline> online;
};

// The room service these scenes' tables reach, inside the game, and the bots that join the
// player's room: a picture needs no server, never waits on one and comes out the same each
// time. The hub and the bots go on with the player's frames.
struct OnlineScreenHub {
    explicit OnlineScreenHub(AppContext& context) : app(context) {
        context.AddFrameHook(AppContext::FramePhase::RoomService, lifetime, [this](double deltaTime) {
            for (auto& bot : bots) bot->context.Tick(deltaTime);
            hub.Advance(deltaTime);
        });
    }
    ~OnlineScreenHub() { bots.clear(); }
    void AddBots(int count) {
        for (int i = 0; i < count && bots.size() < std::size(BOT_NAMES); ++i)
            bots.push_back(std::make_unique<OnlineScreenBot>(hub, app.Paths(), 300 + bots.size(),
                                                             BOT_NAMES[bots.size()]));
    }

    AppContext& app;
    room::RoomHub hub;
    std::vector<std::unique_ptr<OnlineScreenBot>> bots;
    LifetimeToken lifetime;
};

using Look = std::function<void(GorlakGameSceneScript& table, OnlineTableDisplayScript& display)>;

struct ScreenScene {
    enum class Mode {
        Live,    // the table joins the in-game room service; `bots` bots join its room
        Silent,  // the service never answers: the table keeps trying to join
        Cut,     // the service's connection is closed as soon as it is asked for
    };
    const char* name;
    Mode mode;
    int bots;
    // Put on the table IN_GAME_TIME seconds on, when given.
    Look look;
};

GorlakGameSceneScript& OpenOnlineTable(AppContext& context, scene::Element& root, ScreenScene::Mode mode) {
    room::RoomHub& hub = context.Get<OnlineScreenHub>().hub;
    std::unique_ptr<room::RoomClient> made = hub.MakeClient(context);
    room::RoomClient& client = *made;
    room::RoomConnection& connection = context.Get<room::RoomConnection>();
    connection.Install(std::move(made));
    // The error look offers to host when the game can; here the offer is only looked at.
    if (mode == ScreenScene::Mode::Cut && !connection.CanHost())
        connection.SetHostStarter([](room::RoomConnection::HostInfo&, std::string* error) {
            *error = "not from this picture";
            return false;
        });
    context.Get<GameConfiguration>().SetupOnline(GameConfiguration::ONLINE_CASUAL, context.Log());
    GorlakGameSceneScript& table = root.AddChild<GorlakGameSceneScript>(context);
    // The table has asked for its connection as it started: its link goes silent or is cut
    // before the service answers.
    if (mode == ScreenScene::Mode::Silent) hub.Drop(client);
    if (mode == ScreenScene::Mode::Cut) hub.Cut(client);
    return table;
}

void Register(AppContext& context, scene::SceneManager& scenes, ScreenScene screen) {
    scenes.Register(screen.name, [&context, screen](scene::Element& root) {
        AppContext::Scope active(context);
        GorlakGameSceneScript& table = OpenOnlineTable(context, root, screen.mode);
        OnlineTableDisplayScript* display = table.OnlineDisplay();
        if (!display) return;
        if (screen.bots > 0)
            context.Schedule().Invoke(
                table.Lifetime(), "Bots", ROOM_MADE_TIME,
                [&context, bots = screen.bots] { context.Get<OnlineScreenHub>().AddBots(bots); });
        if (screen.look)
            context.Schedule().Invoke(table.Lifetime(), "Look", IN_GAME_TIME,
                                      [&context, &table, display, screen] {
                                          AppContext::Scope active(context);
                                          screen.look(table, *display);
                                      });
    });
}

}  // namespace

void RegisterOnlineScreenScenes(AppContext& context, scene::SceneManager& scenes) {
    using Mode = ScreenScene::Mode;
    for (const ScreenScene& screen : {
             ScreenScene{"OnlineJoining", Mode::Silent, 0, {}},
             ScreenScene{"OnlineJoiningError", Mode::Cut, 0, {}},
             ScreenScene{"OnlineLobby", Mode::Live, 0, {}},
             ScreenScene{"OnlineLobbyJoined", Mode::Live, 2, {}},
             ScreenScene{"OnlineLobbyFull", Mode::Live, 3, {}},
             ScreenScene{"OnlineBots", Mode::Live, 3, {}},
         })
        Register(context, scenes, screen);
    // Looks put on a game under way with three bots.
    Register(context, scenes,
             {"OnlineChat", Mode::Live, 3, [](GorlakGameSceneScript&, OnlineTableDisplayScript& display) {
                  display.ShowSeatChat(1, "Bien joué");
                  display.ChatPanel().Open();
              }});
    Register(
        context, scenes,
        {"OnlineDisconnected", Mode::Live, 3, [](GorlakGameSceneScript&, OnlineTableDisplayScript& display) {
             display.SetNetworkSignShown(true);
             display.ShowDisconnectedPanel(true);
         }});
    Register(context, scenes,
             {"OnlineMessage", Mode::Live, 3, [](GorlakGameSceneScript&, OnlineTableDisplayScript& display) {
                  display.ShowMessage("NotEnoughTokens", {});
              }});
}

}  // namespace zenarch
