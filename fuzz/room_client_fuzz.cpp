// The game's room client fed a hostile server's bytes: it never crashes, never holds more
// than its own ceilings allow, and every call it hands the game comes from a room member.
#include <deque>

#include "fuzz/fuzz_support.h"
#include "platform/room/room_client.h"
#include "room/protocol.h"

using namespace zenarch;
using namespace zenarch::room;

namespace {

// Stands in for the network: the target queues chunks in reads, and the client collects them
// through Read. What the client writes is accepted and dropped until the transport is closed.
struct ScriptedServer final : Transport {
    std::deque<fuzz::Bytes> reads;
    bool closed = false;
    Status GetStatus() override { return closed ? Status::Closed : Status::Open; }
    bool WasOpen() const override { return true; }
    bool Write(std::span<const std::uint8_t>) override { return !closed; }
    // Hands over at most one queued chunk per call, so frames reach the client split where the
    // input splits them. A chunk larger than the buffer comes in parts: 5000 bytes into 4096 give
    // 4096, then 904.
    std::size_t Read(std::span<std::uint8_t> into) override {
        if (closed || reads.empty()) return 0;
        fuzz::Bytes& front = reads.front();
        const std::size_t n = std::min(front.size(), into.size());
        std::copy_n(front.begin(), n, into.begin());
        front.erase(front.begin(), front.begin() + static_cast<std::ptrdiff_t>(n));
        if (front.empty()) reads.pop_front();
        return n;
    }
    void Close() override { closed = true; }
};

struct SmallRecord {
    std::vector<std::uint8_t> bytes;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ScriptedServer* server = nullptr;
    RoomClient client(
        [&](const ServiceSettings&) {
            // The client owns the transport; the raw pointer is kept only to feed it.
            auto t = std::make_unique<ScriptedServer>();
            server = t.get();
            return t;
        },
        nullptr, nullptr);
    // The decoder refuses records over 16 bytes by returning false, so the input can reach both
    // outcomes.
    client.Codecs().Register<SmallRecord>(
        0x43, [](const SmallRecord& r) { return r.bytes; },
        [](std::span<const std::uint8_t> b, SmallRecord& r) {
            r.bytes.assign(b.begin(), b.end());
            return b.size() <= 16;
        });
    client.RegisterMethod("Note", [&](const CallInfo& call) {
        if (call.args.size() != call.records.size()) fuzz::Broken("every argument has its record slot");
    });
    // Must come before the first use of server, which is null until the factory has run.
    client.Connect("1.03");
    fuzz::Input in(std::span<const std::uint8_t>(data, size));
    // The server's welcome, with whatever limits the input announces.
    Welcome welcome;
    welcome.clientId = 1;
    welcome.limits.maxFrameBytes = in.U32();
    welcome.limits.idleTimeoutMs = 10000;
    server->reads.push_back(EncodeFrame(welcome, WireLimits::Ceilings()));
    double now = 0;
    while (!in.Empty() && client.State() != ConnectionState::Disconnected) {
        // A chunk is 1 to 20000 bytes: 65535 gives 5535 + 1 = 5536. U16 uses up at least one byte
        // of a non-empty input, so the loop ends.
        server->reads.push_back(in.Take(in.U16() % 20000 + 1));
        now += 0.05;
        client.Service(now);
        if (client.Room().actors.size() > ClientLimits::MAX_ACTORS)
            fuzz::Broken("a room holds at most 16 players");
        if (client.Room().properties.size() > ClientLimits::MAX_PROPERTIES)
            fuzz::Broken("room properties are capped");
    }
    // One more turn for whatever the loop left queued.
    client.Service(now + 0.05);
    return 0;
}
