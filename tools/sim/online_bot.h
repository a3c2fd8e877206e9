#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "game/game_event_listener.h"
#include "game/game_log_writer.h"
#include "platform/app_context.h"
#include "platform/app_options.h"
#include "platform/lifetime.h"
#include "tools/sim/online_cheat.h"
#include "tools/sim/service_tap.h"

namespace zenarch {
class GameManagerScript;
class GameManagerOnline;
namespace room {
class RoomClient;
}
}  // namespace zenarch

namespace zenarch::sim {

struct BotSetup {
    std::string server = "127.0.0.1:7700";
    std::string name = "Bot";
    // Game time runs this much faster than the clock on the wall (the play delays, the lobby's
    // countdown, the watchdog); the network keeps real time.
    double timeScale = 10.0;
    std::optional<CheatKind> cheat;
    // Each line of the game log (the form of zenarch-sim game); none when empty.
    GameLogWriter::Sink log;
    // Lines about where the bot stands, for whoever runs it: "joined", "deal 1", "finished"...
    std::function<void(const std::string&)> status;
    // Every call the bot's table sends, by method name, as it goes out.
    std::function<void(const std::string& method)> onCallSent;
};

// One player of an online friendly game with no one at the screen: an app context of its
// own (its own data folder, deck, profile and room client), a table without display, its
// seat played by the computer player with the developer switches that take the waits out
// of the lobby, the exchange and the scores. It is driven frame by frame by whoever owns
// it: the `bot` command in a process of its own, a benchmark with four in one loop.
class OnlineBot final : private ForwardingEventListener {
public:
    // Null, after a message on `errors`, when the shared options could not be applied.
    static std::unique_ptr<OnlineBot> Make(const AppOptions& shared, BotSetup setup, std::ostream& errors);
    ~OnlineBot() override;
    OnlineBot(const OnlineBot&) = delete;
    OnlineBot& operator=(const OnlineBot&) = delete;

    // The friendly-game button: the table starts, connects and joins a room.
    void Start();
    // One frame: the room client is serviced at `now` (seconds on the steady clock) and the
    // game advances by the time since the last frame, scaled.
    void Frame(double now);
    // Closes the connection (after the game, or when giving up).
    void Leave();

    // In a room of the service (the first bot to join creates it).
    bool Joined() const { return m_joined; }
    bool Dealt() const { return m_rounds > 0; }
    bool Finished() const { return m_finished; }
    bool WentOffline() const;
    int Rounds() const { return m_rounds; }
    // The socket to wait on between frames (-1 while none).
    int Descriptor() const;
    // "game state GAME, multiplayer state RemoteAction, round 3": for a bot that did not finish.
    std::string Where() const;

    AppContext& Context() { return *m_context; }
    GameManagerScript& Table() { return *m_table; }
    GameManagerOnline& Online() { return *m_online; }
    // Every play and pass this bot's table applies, with the seat (a game index).
    std::function<void(int seat, bool pass)> onApplied;

private:
    OnlineBot(std::unique_ptr<AppContext> context, BotSetup setup);
    void Status(const std::string& line) const;
    void CheatStep();
    void PressContinueOffline();

    void OnDeal(int round, int dealer, const std::vector<const CardList*>& hands,
                const CardList& undealt) override;
    void OnPlay(int seat, const CardList& cards) override;
    void OnPass(int seat) override;
    void OnGameEnd(const std::vector<int>& totals, const std::vector<int>& winners) override;
    void OnGameState(GameState state) override;

    std::unique_ptr<AppContext> m_context;
    BotSetup m_setup;
    std::unique_ptr<GameLogWriter> m_log;
    std::unique_ptr<room::RoomClient> m_client;
    room::RoomService* m_service = nullptr;  // the client behind a tap, owned by the room connection
    GameManagerScript* m_table = nullptr;
    std::unique_ptr<GameManagerOnline> m_online;
    std::unique_ptr<OnlineCheat> m_cheat;
    LifetimeToken m_lifetime;
    double m_now = 0;
    double m_lastFrame = -1;
    int m_rounds = 0;
    bool m_finished = false;
    bool m_wroteGameLine = false;
    bool m_joined = false;
};

}  // namespace zenarch::sim
