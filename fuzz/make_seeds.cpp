// Writes the seed corpus of each fuzz target (fuzz/corpus/) from real frames and stores:
// what the game and the server say to each other, and a store the game saved.
// Usage: make_seeds CORPUS_FOLDER
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "fuzz/fuzz_support.h"
#include "game/game_save.h"
#include "platform/app_context.h"
#include "profile/kovo_player.h"
#include "profile/settings.h"
#include "room/protocol.h"

using namespace zenarch;
using namespace zenarch::room;
using fuzz::Bytes;

namespace {

std::filesystem::path g_corpus;

// Creates the target's folder when needed and replaces a seed of the same name, so a repeated run
// refreshes the corpus instead of adding to it. The stream is a temporary: it closes at the end of
// its statement, and the file can be read as soon as Write returns.
void Write(const std::string& target, const std::string& name, const Bytes& bytes) {
    std::filesystem::create_directories(g_corpus / target);
    std::ofstream(g_corpus / target / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

template <class M>
void Append(Bytes& out, const M& msg) {
    AppendFrame(out, msg, WireLimits::Ceilings());
}

// The seeds' JoinRandom requests ask for the same "l" of 3 and the same four players, so the
// request and the room it describes agree. Change them together.
RoomOptions GameRoom() {
    RoomOptions options;
    options.maxPlayers = 4;
    options.properties = {{"l", Value(std::int32_t{3})}};
    options.lobbyKeys = {"l"};
    return options;
}

// Mixes three kinds of argument: a byte, a byte array and a record. The record's code 0x43 is the
// one the room_client target registers a codec for, and its three bytes are within the 16 that
// codec accepts.
CallBody PlayCall() {
    return CallBody{"SyncPlayCard",
                    {Value(std::uint8_t{2}), Value(Bytes{13, 26}), Value(Record{0x43, {2, 9, 10}})}};
}

// What clients send: a whole game's worth of requests.
Bytes ClientFrames() {
    Bytes b;
    Append(b, Hello{kProtocolMagic, kProtocolVersion, "1.03"});
    Append(b, Ping{1});
    Append(b, PlayersOnlineRequest{});
    Append(b, JoinRandom{{{"l", Value(std::int32_t{3})}}, 4, true, GameRoom()});
    Append(b, CreateRoom{GameRoom()});
    Append(b, SetRoomFlags{false, true});
    Append(b, SetRoomProperties{{{"l", Value(std::int32_t{4})}}});
    Append(b, Call{Target::AllViaServer, 0, PlayCall()});
    Append(b, Call{Target::Actor, 2, CallBody{"SyncChat", {Value(std::int32_t{5})}}});
    Append(b, StreamBatch{{StreamEntry{1, {1, 2, 3}}}});
    Append(b, TransferOwnership{1, 2});
    Append(b, Background{45000});
    Append(b, LeaveRoom{});
    return b;
}

// What the server sends.
Bytes ServerFrames() {
    // The order makes one consistent session: Joined sets up the room with actors 1 and 2, and
    // actor 3 enters before the frames that carry its number and leaves after them.
    Bytes b;
    Joined j;
    j.roomName = "room-1";
    j.actor = 2;
    j.master = 1;
    j.room = GameRoom();
    j.actors = {1, 2};
    j.owners = {Ownership{5, 2}};
    Append(b, j);
    Append(b, PlayerEntered{3});
    Append(b, MasterSwitched{3});
    Append(b, RoomFlags{false, true});
    Append(b, RoomPropertiesChanged{{{"l", Value(std::int32_t{4})}}});
    // "Note" is the one method the room_client target registers, so this call is the one meant for
    // its handler.
    Append(b, CallRelayed{1, Target::AllViaServer, 1, CallBody{"Note", {Value(Record{0x43, {1, 2}})}}});
    Append(b, CallRelayed{3, Target::Others, 0, PlayCall()});
    Append(b, StreamRelayed{{RelayedEntry{1, StreamEntry{5, {7, 7}}}}});
    Append(b, OwnershipChanged{Ownership{5, 0}});
    Append(b, Refused{MessageType::Call, Refusal::NotMaster});
    Append(b, PlayersOnline{12});
    Append(b, JoinFailed{JoinFailure::NoMatch});
    Append(b, Pong{1});
    Append(b, PlayerLeft{3});
    Append(b, Left{});
    Append(b, Error{ErrorCode::IdleTimeout, "idle time-out"});
    return b;
}

// The host's input: [connection op][u16 length][bytes] and time steps.
void HostSeeds() {
    // No Hello is needed here, because the room_host target connects its four connections and
    // sends theirs before it reads the input.
    Bytes b;
    // The connection number doubles as the op byte: 0 to 3 leave the top two bits clear, which the
    // target reads as bytes from that connection. The length goes low byte first, as Input::U16
    // reads it, so 300 is written 0x2C, 0x01. It must stay below 8192, since the target takes it
    // modulo that.
    auto from = [&](std::uint8_t conn, const Bytes& frames) {
        b.push_back(conn);
        b.push_back(static_cast<std::uint8_t>(frames.size()));
        b.push_back(static_cast<std::uint8_t>(frames.size() >> 8));
        b.insert(b.end(), frames.begin(), frames.end());
    };
    for (std::uint8_t conn = 0; conn < 4; ++conn) {
        Bytes join;
        Append(join, JoinRandom{{{"l", Value(std::int32_t{3})}}, 4, true, GameRoom()});
        from(conn, join);
    }
    Bytes play;
    Append(play, Call{Target::AllViaServer, 0, PlayCall()});
    Append(play, StreamBatch{{StreamEntry{1, {1, 2, 3}}}});
    from(0, play);
    // 0x84 has 2 in its top two bits and 4 in the rest, so the clock moves by 4 * 0.05 = 0.2. That
    // is past the target's stream interval of 0.1, with the stream batch above already received.
    b.push_back(0x80 | 4);  // time passes
    Bytes handOver;
    Append(handOver, TransferOwnership{1, 2});
    Append(handOver, SetRoomProperties{{{"n", Value(std::string("table"))}}});
    from(0, handOver);
    // 0xC1 has 3 in its top two bits, and 0xC1 % 4 is 1. The target connects the same number again
    // straight away, but sends no Hello for it.
    b.push_back(0xC0 | 1);  // connection 1 goes
    Write("room_host", "game", b);
    b.clear();
    from(2, ClientFrames());
    Write("room_host", "every-request", b);
}

void ClientSeeds() {
    const Bytes frames = ServerFrames();
    // Input::U32 reads the low byte first, giving 0x00010000.
    Bytes b = {0x00, 0x00, 0x01, 0x00};  // the announced frame limit: 64 KiB
    // The target takes this length modulo 20000, plus one. While the frames stay under 20000
    // bytes, that covers all of them in a single chunk, and Take stops at the end of the input.
    b.push_back(static_cast<std::uint8_t>(frames.size()));
    b.push_back(static_cast<std::uint8_t>(frames.size() >> 8));
    b.insert(b.end(), frames.begin(), frames.end());
    Write("room_client", "game", b);
}

// A store the game saved after a few games, whole, and as the values given one by one.
void StoreSeeds() {
    const std::filesystem::path folder = g_corpus / ".store";
    // A run that stopped midway may have left a store here, and its values would mix with those
    // set below.
    std::filesystem::remove_all(folder);
    {
        // Settings and KovoPlayer are called without a context, so the scope has to be active
        // before the first Load. The block ends the context before its file is read back and its
        // folder removed.
        AppContext app(AppPaths{folder, {}}, 3);
        AppContext::Scope active(app);
        Settings::Load();
        Settings::Current().LaunchCount = 12;
        Settings::Save();
        KovoPlayer& player = KovoPlayer::Load();
        player.Name = "Camille";
        player.TotalMatchPlayed = 17;
        player.SeasonTotalProgress = 250;
        player.UnlockedSentences = {1, 4, 9};
        player.BestCompetitionResults = {0, 2, 0, 0};
        KovoPlayer::Save();
        KovoPlayer::AddTokens(40);
        GameSave save;
        RoundScore first, second;
        // Each round gives the four players the places 0 to 3 once, in line with PlayersCount. Two
        // scored rounds out of ten leave the game unfinished.
        first.Ranks = {0, 2, 1, 3};
        second.Ranks = {3, 0, 2, 1};
        save.Scores = std::vector<RoundScore>{first, second};
        save.PlayersCount = 4;
        save.DealerIndex = 1;
        save.RoundLimit = 10;
        GameSave::Save(app, save, GameSave::QUICKPLAY_PREFIX);
    }
    std::ifstream in(folder / "preferences.dat", std::ios::binary);
    // The store target tests the lowest bit of the first byte: 1 means that the rest is a whole
    // preferences file, 0 that single values follow.
    Bytes file = {1};
    file.insert(file.end(), std::istreambuf_iterator<char>(in), {});
    Write("store", "saved-store", file);
    std::filesystem::remove_all(folder);
    // [0] then entries [key index][kind: 0 text, 1 integer][length or value][bytes].
    Bytes values = {0};
    // The key is an index into the store target's kKeys, so a key inserted in the middle of that
    // list shifts the numbers used here. The length is a single byte, which limits a text to 255
    // bytes.
    auto text = [&](std::uint8_t key, const std::string& t) {
        values.insert(values.end(), {key, 0, static_cast<std::uint8_t>(t.size())});
        values.insert(values.end(), t.begin(), t.end());
    };
    text(1, "Camille");
    text(2, "0,2,0,0,");
    text(3, "0,1,75;2,3,;");
    text(4, "12/24/2026 18:05");
    text(5, "1;4;9;");
    text(10, "0,1,0,0,0,0,9,0,0,0,2,8,255,255,255,255,0,0,");
    // The same two rounds as in the save above, with ';' after each rank and '/' after each round.
    text(26, "0;2;1;3;/3;0;2;1;/");
    // Low byte first this is 0x7FFFFFFF, the largest 32-bit int. The target calls CountLaunch
    // after loading, so this seed tries the count at its upper end.
    values.insert(values.end(), {16, 1, 0xFF, 0xFF, 0xFF, 0x7F});  // LaunchCount at its limit
    Write("store", "values", values);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_seeds CORPUS_FOLDER\n";
        return 2;
    }
    // Must be set before the first seed is written, since Write and StoreSeeds build their paths
    // on it.
    g_corpus = argv[1];
    Write("codec", "client-frames", ClientFrames());
    Write("codec", "server-frames", ServerFrames());
    HostSeeds();
    ClientSeeds();
    StoreSeeds();
    return 0;
}
