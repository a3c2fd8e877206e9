// The room host fed frames from several connections at once: it never crashes, and every
// frame it sends is one a client can read, within the frame limit as relayed.
#include <map>

#include "fuzz/fuzz_support.h"
#include "room/protocol.h"
#include "room/room_host.h"

using namespace zenarch;
using namespace zenarch::room;

namespace {

constexpr ConnectionId kConnections = 4;

HostSettings SmallLimits() {
    HostSettings s;
    s.wire.maxFrameBytes = 4096;
    s.wire.maxPropertyBytes = 1024;
    s.wire.maxProperties = 8;
    s.maxObjectsPerRoom = 64;
    s.maxRooms = 3;
    s.messagesPerSecond = 1000;
    s.streamInterval = 0.1;
    return s;
}

// Checks every frame as it is sent.
struct CheckedOutput final : HostOutput {
    std::uint32_t maxFrameBytes = 0;
    bool Send(ConnectionId, std::span<const std::uint8_t> frames) override {
        const SplitResult r = SplitFrames(frames, 1u << 30, [&](const FrameView& f) {
            if (f.payload.size() + kFrameHeaderBytes > maxFrameBytes + kRelayMarginBytes)
                fuzz::Broken("the host sends frames within the frame limit");
            const fuzz::Bytes own(f.payload.begin(), f.payload.end());
            if (Dispatch(ServerMessages{}, FrameView{f.type, own}, WireLimits::Ceilings(), [](auto&) {}) !=
                DispatchResult::Handled)
                fuzz::Broken("the host sends only frames a client reads");
            return true;
        });
        if (r.status != FrameStatus::Ok || r.consumed != frames.size())
            fuzz::Broken("the host sends whole frames");
        return true;
    }
    void Close(ConnectionId) override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const HostSettings settings = SmallLimits();
    CheckedOutput out;
    out.maxFrameBytes = settings.wire.maxFrameBytes;
    RoomHost host(settings, out);
    double now = 0;
    for (ConnectionId id = 0; id < kConnections; ++id) {
        host.Connected(id, now);
        host.Received(id, EncodeFrame(Hello{kProtocolMagic, kProtocolVersion, "1.03"}), now);
    }
    fuzz::Input in(std::span<const std::uint8_t>(data, size));
    while (!in.Empty()) {
        const std::uint8_t op = in.Byte();
        const ConnectionId id = op % kConnections;
        switch (op >> 6) {
            case 0:
            case 1:  // bytes from a connection
                host.Received(id, in.Take(in.U16() % 8192), now);
                break;
            case 2:  // time passes
                now += (op & 0x3F) * 0.05;
                host.Update(now);
                break;
            case 3:  // the connection goes, and a new one comes in its place
                host.Disconnected(id, now);
                host.Connected(id, now);
                break;
        }
    }
    host.Update(now + 100);
    for (ConnectionId id = 0; id < kConnections; ++id) host.Disconnected(id, now + 100);
    if (host.Stats().rooms != 0) fuzz::Broken("a room goes when its last player leaves");
    return 0;
}
