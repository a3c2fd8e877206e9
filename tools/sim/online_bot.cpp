#include "tools/sim/online_bot.h"

#include <fmt/format.h>

#include "core/game_configuration.h"
#include "core/rules.h"
#include "game/game_manager_script.h"
#include "online/game_manager_online.h"
#include "platform/room/room_client.h"
#include "platform/room/room_connection.h"
#include "platform/room/tcp_transport.h"
#include "profile/kovo_player.h"
#include "profile/settings.h"
#include "tools/sim/commands.h"

namespace zenarch::sim {

namespace {

// A frame of the game is never longer than this, however long the bot was kept from its
// loop (a loaded machine): the game's steps stay those of a frame loop.
constexpr double kMaxFrameSeconds = 0.1;

}  // namespace

std::unique_ptr<OnlineBot> OnlineBot::Make(const AppOptions& shared, BotSetup setup, std::ostream& errors) {
    if (const std::string problem = room::RoomConnection::AddressProblem(setup.server); !problem.empty()) {
        errors << "zenarch-sim: --server: " << problem << "\n";
        return nullptr;
    }
    auto context = MakeSimContext(shared, errors);
    if (!context) return nullptr;
    return std::unique_ptr<OnlineBot>(new OnlineBot(std::move(context), std::move(setup)));
}

OnlineBot::OnlineBot(std::unique_ptr<AppContext> context, BotSetup setup)
    : m_context(std::move(context)), m_setup(std::move(setup)) {
    AppContext& ctx = *m_context;
    AppContext::Scope active(ctx);
    KovoPlayer::Current(ctx).Name = m_setup.name;
    Settings& settings = Settings::Current(ctx);
    settings.DebugFastPlay = true;
    settings.DebugFastLobby = true;
    settings.DebugFastExchange = true;
    settings.DebugFastScores = true;
    ctx.SetTimeScale(m_setup.timeScale);
    ctx.Get<GameConfiguration>().SetupOnline(GameConfiguration::ONLINE_CASUAL, ctx.Log());

    // The network keeps the wall's time whatever the game's scale: the client's pings and
    // silence limit are the server's business, not the game's.
    const std::string address = m_setup.server;
    m_client = std::make_unique<room::RoomClient>(
        [address](const room::ServiceSettings& s) {
            return std::make_unique<room::TcpTransport>(address, static_cast<unsigned>(s.maxResends * 1000));
        },
        &ctx.Remote(), &ctx.Log());
    auto tap = std::make_unique<ServiceTap>(*m_client, m_setup.onCallSent);
    m_service = tap.get();
    auto& connection = ctx.Get<room::RoomConnection>();
    connection.SetAddressForThisRun(address);
    connection.Install(std::move(tap));
    ctx.AddFrameHook(AppContext::FramePhase::RoomService, m_lifetime,
                     [this](double) { m_client->Service(m_now); });

    m_table = &ctx.Get<GameManagerScript>();
    m_online = std::make_unique<GameManagerOnline>(*m_table, *m_service);
    m_table->SetEventListener(this);
    if (m_setup.log) m_log = std::make_unique<GameLogWriter>(m_setup.log);
    SetNext(m_log.get());  // the game log hears every event the bot hears
    // The cheat goes straight through the client, past the tap: it is no call of the table.
    if (m_setup.cheat) m_cheat = std::make_unique<OnlineCheat>(*m_setup.cheat, *m_table, *m_client);
}

OnlineBot::~OnlineBot() {
    AppContext::Scope active(*m_context);
    m_table->SetEventListener(nullptr);
    m_online.reset();
}

void OnlineBot::Status(const std::string& line) const {
    if (m_setup.status) m_setup.status(line);
}

void OnlineBot::Start() {
    AppContext::Scope active(*m_context);
    // As the table scene's lobby is made: in SETUP, from which the players' records travel.
    m_online->Lobby().SetState(LobbyManagerScript::STATE::SETUP);
    m_table->Start();
}

void OnlineBot::Frame(double now) {
    m_now = now;
    const double elapsed = m_lastFrame < 0 ? 0.0 : std::min(now - m_lastFrame, kMaxFrameSeconds);
    m_lastFrame = now;
    m_context->Tick(elapsed);
    PressContinueOffline();
    if (!m_joined && m_client->State() == room::ConnectionState::InRoom) {
        m_joined = true;
        Status(fmt::format("joined as actor {}{}", m_client->LocalActor(),
                           m_client->IsMaster() ? " (master)" : ""));
    }
}

// A table gone offline shows each round's scores until its player presses Continue, as at
// an offline table: the bot is that player.
void OnlineBot::PressContinueOffline() {
    if (!WentOffline() || m_table->CurrentGameState() != GameState::SCORE || m_table->IsGameOver()) return;
    AppContext::Scope active(*m_context);
    m_table->StartNextRound();
}

void OnlineBot::Leave() {
    AppContext::Scope active(*m_context);
    m_client->Disconnect();
}

bool OnlineBot::WentOffline() const { return m_table->ContinueGameOffline; }

int OnlineBot::Descriptor() const { return m_client->Descriptor(); }

std::string OnlineBot::Where() const {
    return fmt::format("game state {}, multiplayer state {}, round {}, connection {}",
                       GameStateName(m_table->CurrentGameState()),
                       MultiPlayerStateName(m_online->CurrentMpState()), m_rounds,
                       m_client->IsConnected() ? "up" : ToString(m_client->LastCause()));
}

// The game's first line is written at the first deal, with the rules the room plays by (the
// server's). An online game has no seed of its own: the master's decks make it, so 0.
void OnlineBot::OnDeal(int round, int dealer, const std::vector<const CardList*>& hands,
                       const CardList& undealt) {
    m_rounds = round;
    if (m_log && !m_wroteGameLine) {
        m_wroteGameLine = true;
        m_log->WriteGame(m_table->PlayerCount(), m_table->GameLimit(), 0, m_context->Get<RuleFlags>());
    }
    ForwardingEventListener::OnDeal(round, dealer, hands, undealt);
    Status(fmt::format("deal {}", round));
}

void OnlineBot::OnPlay(int seat, const CardList& cards) {
    ForwardingEventListener::OnPlay(seat, cards);
    if (onApplied) onApplied(seat, false);
    CheatStep();
}

void OnlineBot::OnPass(int seat) {
    ForwardingEventListener::OnPass(seat);
    if (onApplied) onApplied(seat, true);
    CheatStep();
}

void OnlineBot::CheatStep() {
    if (!m_cheat || m_cheat->Sent()) return;
    m_cheat->OnActionApplied();
    if (m_cheat->Sent()) Status(fmt::format("cheat sent: {}", CheatName(*m_setup.cheat)));
}

void OnlineBot::OnGameEnd(const std::vector<int>& totals, const std::vector<int>& winners) {
    ForwardingEventListener::OnGameEnd(totals, winners);
    m_finished = true;
    Status(WentOffline() ? "finished offline" : "finished");
}

void OnlineBot::OnGameState(GameState state) {
    if (state == GameState::DISCONNECTED) Status("disconnected");
}

}  // namespace zenarch::sim
