#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/game_configuration.h"
#include "core/rules.h"
#include "game/game_log_writer.h"
#include "game/game_manager_script.h"
#include "online/game_manager_online.h"
#include "platform/app_context.h"
#include "platform/room/room_hub.h"
#include "profile/settings.h"

namespace zenarch::test {

// What an online table showed: the joining panel's look and message, the chat bubbles of
// the lobby's entries and of the seats, the turn timer's bar.
struct RecordingOnlineDisplay final : OnlineTableDisplay {
    struct RecordingLobby final : LobbyView {
        void SetShown(bool) override {}
        void SetHeader(const std::string&) override {}
        void SetWaitingLabel(const std::string&, bool) override {}
        void SetTimerLabel(const std::string&, bool) override {}
        void SetOrLabelShown(bool) override {}
        void SetSpinner(bool) override {}
        void SetStartButtonShown(bool) override {}
        void SetLoadingIndicator(bool) override {}
        void SetEntriesShown(bool) override {}
        void SetupEntry(int, const GorlakPlayer&) override {}
        void ShowEntryChat(int gameIndex, const std::string& sentence) override {
            chats.push_back(std::to_string(gameIndex) + " " + sentence);
        }
        std::vector<std::string> chats;
    };
    LobbyView& Lobby() override { return lobby; }
    void ShowJoiningLoading() override { look = "loading"; }
    void ShowJoiningError(const std::string& text, bool) override {
        look = "error";
        message = text;
    }
    void HideJoiningPanel() override { look = "hidden"; }
    void SetChatButtonShown(bool shown) override { chatButtonShown = shown; }
    void SetChatButtonEnabled(bool) override {}
    void CloseChatPanel() override {}
    void RebuildChatPanel() override {}
    void ShowSeatChat(int visualIndex, const std::string& sentence) override {
        seatChats.push_back(std::to_string(visualIndex) + " " + sentence);
    }
    void SetPlayTimerBar(bool shown, float fraction) override { timerBar = shown ? fraction : -1.0f; }
    void SetNetworkSignShown(bool) override {}
    void ShowDisconnectedPanel(bool) override {}
    void ShowMessage(const std::string&, std::function<void()>) override {}

    RecordingLobby lobby;
    std::string look;
    std::string message;
    bool chatButtonShown = false;
    std::vector<std::string> seatChats;
    float timerBar = -1.0f;
};

// One peer of an online table: its own app (own data folder, seed and profile), its table,
// a client of the test's hub and the online side of the table. It records its game log as
// zenarch-sim writes it, the hand sizes when each round's play begins, and the last lines of
// its diagnostic log (shown when a test fails).
struct OnlinePeer {
    struct Writer : GameLogWriter {
        Writer(OnlinePeer& peer)
            : GameLogWriter([&peer](const std::string& line) { peer.gameLog.push_back(line); }),
              m_peer(peer) {}
        // The first line, as zenarch-sim writes it: the table and the rules every peer loaded
        // (the deck is the master's, so no seed tells the game).
        void OnGameState(GameState state) override {
            if (state == GameState::DEAL && m_peer.gameLog.empty())
                WriteGame(m_peer.table.PlayerCount(), m_peer.table.GameLimit(), 0,
                          m_peer.context.Get<RuleFlags>());
        }
        void OnTrickStart(int round, int index, int leader) override {
            if (index == 1) {
                std::vector<int> sizes;
                for (int g = 0; g < m_peer.table.PlayerCount(); ++g)
                    sizes.push_back(m_peer.table.PlayerOfGameIndex(g).Hand.Count());
                m_peer.handSizesAtRoundStart.push_back(sizes);
            }
            GameLogWriter::OnTrickStart(round, index, leader);
        }
        OnlinePeer& m_peer;
    };

    // `autoPlay`: the computer player plays this peer's own seat at once (a bot); otherwise
    // the seat is a person's, whom only his turn timer plays here.
    OnlinePeer(room::RoomHub& hub, std::uint64_t seed, std::filesystem::path folder, bool autoPlay,
               OnlineTableDisplay* display = nullptr)
        : dataFolder(std::move(folder)), context(AppPaths{dataFolder, ZENARCH_SOURCE_ASSETS}, seed) {
        context.Texts().SetCurrentLanguage(Localization::ENGLISH);
        context.Log().SetSink([this](const std::string& line) {
            diagnostics.push_back(line);
            if (diagnostics.size() > 60) diagnostics.pop_front();
            // Every refused or dropped call says so.
            if (line.find("efused") != std::string::npos ||
                line.find("Execution turn error") != std::string::npos ||
                line.find("dropped") != std::string::npos)
                refusals.push_back(line);
        });
        Settings& settings = Settings::Current(context);
        settings.DebugFastPlay = autoPlay;
        settings.DebugFastLobby = true;
        settings.DebugFastExchange = true;
        settings.DebugFastScores = true;
        context.Get<GameConfiguration>().SetupOnline(GameConfiguration::ONLINE_CASUAL, context.Log());
        client = hub.MakeClient(context);
        online = std::make_unique<GameManagerOnline>(table, *client, display);
        table.SetEventListener(&writer);
    }
    ~OnlinePeer() {
        online.reset();
        client.reset();
    }

    std::string Describe() const {
        std::string text = "game state " + std::string(GameStateName(table.CurrentGameState())) + ", mp " +
                           MultiPlayerStateName(online->CurrentMpState()) + ", local " +
                           std::to_string(table.LocalPlayerGameIndex()) + ", current " +
                           std::to_string(table.CurrentPlayerGameIndex()) + ", rounds scored " +
                           std::to_string(table.GameScores().size()) + ", hands";
        for (const GorlakPlayerScript* seat : table.Players())
            text += " " + std::to_string(seat->Hand.Count());
        text += "\n  last log lines:";
        for (const std::string& line : diagnostics) text += "\n    " + line;
        return text;
    }

    std::filesystem::path dataFolder;
    // Before the context, whose log writes into them until it is gone.
    std::vector<std::string> gameLog;
    std::vector<std::vector<int>> handSizesAtRoundStart;
    std::deque<std::string> diagnostics;
    std::vector<std::string> refusals;
    AppContext context;
    GameManagerScript& table = context.Get<GameManagerScript>();
    Writer writer{*this};
    std::unique_ptr<room::RoomClient> client;
    std::unique_ptr<GameManagerOnline> online;
};

// Peers of one online table on an in-process hub, ticked in turn with a fixed step. Every
// wait is bounded: RunUntil fails the test with what each peer saw when its condition does
// not hold within the frames it was given.
class OnlineTableFixture : public ::testing::Test {
protected:
    static constexpr double FRAME = 0.05;
    // A whole game of bots, with room to spare: five rounds of about forty turns of 0.35 s.
    static constexpr int GAME_FRAMES = 20000;

    OnlineTableFixture() : random(5), hub(room::HostSettings{}, &random) {}
    ~OnlineTableFixture() override {
        peers.clear();
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }

    OnlinePeer& AddPeer(bool autoPlay = true, OnlineTableDisplay* display = nullptr) {
        const auto index = peers.size();
        std::filesystem::path folder = root / ("peer" + std::to_string(index));
        std::filesystem::create_directories(folder);
        peers.push_back(std::make_unique<OnlinePeer>(hub, 100 + index, folder, autoPlay, display));
        return *peers.back();
    }
    OnlinePeer& Peer(std::size_t i) { return *peers[i]; }
    OnlinePeer& Master() { return *peers.front(); }

    void Step() {
        for (auto& peer : peers) peer->context.Tick(FRAME);
        hub.Advance(FRAME);
    }
    bool RunUntil(const std::function<bool()>& done, int maxFrames, const std::string& what) {
        for (int frame = 0; frame < maxFrames; ++frame) {
            if (done()) return true;
            Step();
        }
        if (done()) return true;
        std::string seen;
        for (std::size_t i = 0; i < peers.size(); ++i)
            seen += "\npeer " + std::to_string(i) + ": " + peers[i]->Describe();
        ADD_FAILURE() << "not within " << maxFrames << " frames: " << what << seen;
        return false;
    }

    // `count` peers at one table: the first creates the room, the others arrive together
    // (in one frame) and are seated by the master.
    bool SeatPeers(int count, int autoPlayUpTo = 4) { return SeatPeersWith(count, autoPlayUpTo, nullptr); }
    // The same, with `configure` run on each peer (its index given) before its table starts.
    bool SeatPeersWith(int count, int autoPlayUpTo, const std::function<void(OnlinePeer&, int)>& configure) {
        for (int i = 0; i < count; ++i) {
            OnlinePeer& peer = AddPeer(i < autoPlayUpTo, displayOf ? displayOf(i) : nullptr);
            if (configure) configure(peer, i);
        }
        // The lobby is made in SETUP, from which its players' records travel.
        for (auto& peer : peers) peer->online->Lobby().SetState(LobbyManagerScript::STATE::SETUP);
        Master().table.Start();
        if (!RunUntil([&] { return Master().table.CurrentGameState() == GameState::LOBBY; }, 200,
                      "the master opens its room"))
            return false;
        for (std::size_t i = 1; i < peers.size(); ++i) peers[i]->table.Start();
        return RunUntil(
            [&] {
                for (auto& peer : peers) {
                    if (peer->table.CurrentGameState() != GameState::LOBBY ||
                        peer->table.LocalPlayerGameIndex() < 0)
                        return false;
                    for (int g = 0; g < count; ++g)
                        if (!peer->table.PlayerOfGameIndex(g).IsHuman()) return false;
                }
                return true;
            },
            400, "every peer is seated in the lobby and knows who sits where");
    }

    // The lobby's countdown belongs to the lobby; here the master starts the game at once.
    bool StartGame() {
        Master().online->ValidateAndStartMultiplayerGame();
        return RunUntil(
            [&] {
                for (auto& peer : peers)
                    if (peer->online->CurrentMpState() == MultiPlayerState::Lobby) return false;
                return true;
            },
            200, "every peer leaves the lobby");
    }

    bool EveryGameOver() const {
        for (const auto& peer : peers)
            if (!peer->table.IsGameOver() || peer->table.CurrentGameState() != GameState::SCORE) return false;
        return true;
    }
    bool PlayToTheEnd() {
        return RunUntil([&] { return EveryGameOver(); }, GAME_FRAMES, "every game ends");
    }

    std::filesystem::path root = std::filesystem::path(::testing::TempDir()) /
                                 ("zenarch-online-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
    // What each seated peer shows on (none: nothing is shown).
    std::function<OnlineTableDisplay*(int)> displayOf;
    RandomSource random;
    room::RoomHub hub;
    std::vector<std::unique_ptr<OnlinePeer>> peers;
};

}  // namespace zenarch::test
