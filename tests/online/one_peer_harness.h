/*
 * Puts a single online table through its paces with no hub and no second peer. The test writes the
 * room's state straight into the fake service, calls the online manager or ticks the context, then
 * reads the recorded calls, the display's last values and the log. A recorded call goes nowhere:
 * it does not come back to this table, so a test that needs an echo or a remote call delivers it
 * itself. SitAt comes first, because it gives the seats the game indices and the room the actors
 * on which the other helpers rely.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/deck.h"
#include "core/game_configuration.h"
#include "online/game_manager_online.h"
#include "online/wire_format.h"
#include "platform/app_context.h"
#include "platform/platform_test_support.h"
#include "platform/room/codec_registry.h"
#include "profile/settings.h"

namespace zenarch {

// The room as one peer sees it: the test decides who is in it and who is master, and reads
// every call the peer sent. Disconnect tells the listener at once, as the network client does.
class FakeRoomService final : public room::RoomService {
public:
    struct Sent {
        std::string method;
        room::Target target;
        std::vector<room::Value> args;
        int actor;
    };
    std::vector<Sent> sent;
    room::RoomInfo room;
    int localActor = 1;
    // True from the start, so no test has to connect or join. Connect does nothing here, so after
    // Disconnect only the test can set this back.
    bool connected = true;
    int leaves = 0;

    void ApplySettings(const room::ServiceSettings&) override {}
    void SetListener(room::RoomListener* listener) override { m_listener = listener; }
    room::CodecRegistry& Codecs() override { return m_codecs; }
    void RegisterMethod(const std::string&, Method) override {}
    void Connect(const std::string&) override {}
    // The state is cleared before the listener is told, so a listener that asks for the room or
    // the local actor already gets the disconnected answers. A second call, even from inside the
    // listener, stops at the first line, so one loss is reported once.
    void Disconnect() override {
        if (!connected) return;
        connected = false;
        room = room::RoomInfo{};
        localActor = 0;
        if (m_listener) m_listener->OnDisconnected(room::DisconnectCause::LocalDisconnect);
    }
    room::ConnectionState State() const override {
        return connected ? room::ConnectionState::InRoom : room::ConnectionState::Disconnected;
    }
    bool IsConnected() const override { return connected; }
    void RequestPlayersOnline() override {}
    int PlayersOnline() const override { return -1; }
    void JoinRandomRoom(const room::Properties&, int, const room::RoomOptions*) override {}
    void CreateRoom(const room::RoomOptions&) override {}
    // Only counts requests made while connected. The room and the connection stay as they were and
    // the listener hears nothing; the test plays what follows.
    void LeaveRoom() override { leaves += connected ? 1 : 0; }
    void SetRoomFlags(bool, bool) override {}
    void SetRoomProperties(const room::Properties&) override {}
    bool Call(const std::string& method, room::Target target, std::vector<room::Value> args,
              int actor) override {
        if (!connected) return false;
        sent.push_back({method, target, std::move(args), actor});
        return true;
    }
    void Observe(std::uint32_t, Observed) override {}
    void Forget(std::uint32_t) override {}
    bool TransferOwnership(std::uint32_t, int) override { return true; }
    // Every object counts as the master's, whatever its id. TransferOwnership reports success but
    // does not change this answer.
    int OwnerOf(std::uint32_t) const override { return room.master; }
    const room::RoomInfo& Room() const override { return room; }
    int LocalActor() const override { return localActor; }
    // The connection is checked too because Disconnect sets the local actor to 0, which must not
    // make a peer master of an empty room whose master has the same number.
    bool IsMaster() const override { return connected && room.master == localActor; }
    void SetBackground(bool) override {}
    void Service(double) override {}

    // The calls sent to `method`, in order.
    std::vector<Sent> SentTo(const std::string& method) const {
        std::vector<Sent> found;
        std::copy_if(sent.begin(), sent.end(), std::back_inserter(found),
                     [&](const Sent& call) { return call.method == method; });
        return found;
    }
    // The calls sent to `method` about the seat of `gameIndex` (their first argument).
    std::vector<Sent> SentFor(const std::string& method, int gameIndex) const {
        std::vector<Sent> found;
        for (const Sent& call : SentTo(method)) {
            // The seat must have been sent as a std::uint8_t. A call with no arguments, or whose
            // first one has another type, is passed over without an error.
            const auto* seat = call.args.empty() ? nullptr : std::get_if<std::uint8_t>(&call.args[0]);
            if (seat && *seat == gameIndex) found.push_back(call);
        }
        return found;
    }

private:
    room::RoomListener* m_listener = nullptr;
    room::CodecRegistry m_codecs;
};

// What the online table showed last.
struct RecordingOnlineDisplay final : OnlineTableDisplay {
    bool disconnectedPanel = false;
    bool networkSign = false;
    // Starts true so that a test can see the lobby being hidden without showing it first.
    bool lobbyShown = true;
    std::string joiningError;
    std::vector<std::string> messages;

    struct View final : LobbyView {
        RecordingOnlineDisplay* owner = nullptr;
        void SetShown(bool shown) override { owner->lobbyShown = shown; }
        void SetHeader(const std::string&) override {}
        void SetWaitingLabel(const std::string&, bool) override {}
        void SetTimerLabel(const std::string&, bool) override {}
        void SetOrLabelShown(bool) override {}
        void SetSpinner(bool) override {}
        void SetStartButtonShown(bool) override {}
        void SetLoadingIndicator(bool) override {}
        void SetEntriesShown(bool) override {}
        void SetupEntry(int, const GorlakPlayer&) override {}
        void ShowEntryChat(int, const std::string&) override {}
    } view;

    // The view points back into this object, so the display has to stay where it was built.
    RecordingOnlineDisplay() { view.owner = this; }
    LobbyView& Lobby() override { return view; }
    void ShowJoiningLoading() override {}
    void ShowJoiningError(const std::string& message, bool) override { joiningError = message; }
    void HideJoiningPanel() override {}
    void SetChatButtonShown(bool) override {}
    void SetChatButtonEnabled(bool) override {}
    void CloseChatPanel() override {}
    void RebuildChatPanel() override {}
    void ShowSeatChat(int, const std::string&) override {}
    void SetPlayTimerBar(bool, float) override {}
    void SetNetworkSignShown(bool shown) override { networkSign = shown; }
    void ShowDisconnectedPanel(bool shown) override { disconnectedPanel = shown; }
    // The callback is dropped, so whatever should follow the player's answer to the message does
    // not run.
    void ShowMessage(const std::string& key, std::function<void()>) override { messages.push_back(key); }
};

// One peer of a four-seat online table, its room played by the test. The peer is actor
// 1 + its game index; `Seat` makes a seat a person of the room or a computer, `Deal` gives
// every seat its 13 cards of a fixed deck.
class OnePeerHarness : public ::testing::Test {
protected:
    static constexpr double FRAME = 1.0 / 30.0;

    // The members at the end of the class are already built when this body runs, so lines logged
    // during their construction are not in `log`.
    OnePeerHarness() {
        context.Texts().SetCurrentLanguage(Localization::ENGLISH);
        context.Log().SetSink([this](const std::string& line) { log.push_back(line); });
        Settings::Current(context).DebugFastPlay = false;
        GameConfiguration& config = context.Get<GameConfiguration>();
        config.Setup(4, 5, context.Log());
        config.GameType = GameConfiguration::ONLINE_CASUAL;
        WireFormat::RegisterCodecs(service.Codecs(), 4);
    }

    // The table set up (seats built) with this peer at `localGameIndex`, master or not.
    void SitAt(int localGameIndex, bool master) {
        service.localActor = ActorOf(localGameIndex);
        service.room.actors = {1, 2, 3, 4};
        // A peer that is not master needs another seat for that role: seat 0, or seat 1 when it
        // sits at 0 itself. SitAt(2, false) gives local actor 3 and master 1; SitAt(0, false)
        // gives 1 and 2.
        service.room.master = master ? service.localActor : ActorOf(localGameIndex == 0 ? 1 : 0);
        table.SetGameState(master ? GameState::INIT_MASTER : GameState::INIT_CLIENT);
        table.InitGorlakScene();  // its timers, as the round's set-up makes them
        table.SetLocalPlayerGameIndex(localGameIndex);
        // Game indices run on from the local seat, which is visual 0: with local index 2, visuals
        // 1, 2 and 3 get 3, 0 and 1. This precedes the loop below, which finds seats by game
        // index.
        for (int visual = 1; visual < 4; ++visual)
            table.PlayerAt(visual).PlayerData->GameIndex = (visual + localGameIndex) % 4;
        for (int g = 0; g < 4; ++g) Seat(g, true);
    }
    static int ActorOf(int gameIndex) { return gameIndex + 1; }
    GorlakPlayerScript& SeatOf(int gameIndex) { return table.PlayerOfGameIndex(gameIndex); }
    void Seat(int gameIndex, bool person) {
        GorlakPlayerScript& seat = SeatOf(gameIndex);
        seat.SetIsHuman(person);
        seat.SetNetworkId(person ? ActorOf(gameIndex) : -1);
    }
    // The actor is gone from the room before the manager hears of it. No new master is chosen, so
    // a test in which the master leaves sets `room.master` itself.
    void Leave(int gameIndex) {
        std::erase(service.room.actors, ActorOf(gameIndex));
        online.OnPlayerLeft(ActorOf(gameIndex));
    }

    // Every seat holds 13 cards of a new deck, the pile is empty.
    void Deal() {
        Deck& deck = context.Get<Deck>();
        deck.Init(context.Random());
        // Copied before both piles are emptied, so that no card is counted twice in CardsInPlay.
        // Each seat takes a run of 13: seat 2 gets positions 26 to 38.
        CardList cards = deck.Cards();
        deck.Cards() = CardList();
        deck.PlayedCards() = CardList();
        for (int g = 0; g < 4; ++g) {
            SeatOf(g).Hand = cards.GetRange(g * 13, 13);
            SeatOf(g).SortHand(false);
        }
    }
    // Right after Deal this is 0 + 0 + 4 * 13 = 52. A card lost on a move lowers the sum and a
    // doubled one raises it.
    int CardsInPlay() {
        int count = context.Get<Deck>().PlayedCards().Count() + context.Get<Deck>().Cards().Count();
        for (int g = 0; g < 4; ++g) count += SeatOf(g).Hand.Count();
        return count;
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) context.Tick(FRAME);
    }
    // The extra frame makes up for the cut fraction: 0.05 s is 1.5 frames, cut to 1, so 2 are run.
    // Zero seconds still runs one frame.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds / FRAME) + 1); }
    bool Logged(const std::string& fragment) const {
        return std::any_of(log.begin(), log.end(),
                           [&](const std::string& line) { return line.find(fragment) != std::string::npos; });
    }

    // Declared before the context, which takes its path, and so removed after it.
    zenarch::testing::TempFolder folder;
    AppContext context{AppPaths{folder.Path(), ZENARCH_SOURCE_ASSETS}, 5};
    AppContext::Scope active{context};
    std::vector<std::string> log;
    GameManagerScript& table = context.Get<GameManagerScript>();
    FakeRoomService service;
    RecordingOnlineDisplay display;
    // Last, as it is built from the table, the service and the display and must go before them.
    GameManagerOnline online{table, service, &display};
};

}  // namespace zenarch
