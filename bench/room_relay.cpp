// The room host's relay work alone, without sockets: how many deliveries one core's worth
// of service logic makes per second. bench/room_load.sh measures the same over TCP.
#include <benchmark/benchmark.h>

#include "room/protocol.h"
#include "room/room_host.h"

namespace zenarch::room {
namespace {

struct CountingOutput : HostOutput {
    std::uint64_t frames = 0;
    bool Send(ConnectionId, std::span<const std::uint8_t> f) override {
        ++frames;
        benchmark::DoNotOptimize(f.data());
        return true;
    }
    void Close(ConnectionId) override {}
};

// Four clients of one room, the first its master.
void FillRoom(RoomHost& host) {
    RoomOptions options;
    options.properties = {Property{"l", Value(std::int32_t{0})}};
    options.lobbyKeys = {"l"};
    for (ConnectionId id = 1; id <= 4; ++id) {
        host.Connected(id, 0);
        host.Received(id, EncodeFrame(Hello{kProtocolMagic, kProtocolVersion, "1.03"}), 0);
        host.Received(id, EncodeFrame(JoinRandom{options.properties, 4, true, options}), 0);
    }
}

HostSettings Fast() {
    HostSettings s;
    s.messagesPerSecond = 65535;
    s.idleTimeout = 1e12;  // the three silent members must not time out in virtual time
    return s;
}

// A play of the game: a seat byte and a card list record, to all via server.
void BM_RelayAllViaServerCall(benchmark::State& state) {
    CountingOutput out;
    RoomHost host(Fast(), out);
    FillRoom(host);
    const auto frame = EncodeFrame(
        Call{Target::AllViaServer, 0,
             CallBody{"SyncPlayCard", {Value(std::uint8_t{1}), Value(Record{0x43, {2, 9, 17}})}}});
    const std::uint64_t before = out.frames;
    double now = 0;
    ConnectionId sender = 1;
    for (auto _ : state) {
        host.Received(sender, frame, now);
        sender = sender % 4 + 1;
        now += 1e-4;
    }
    state.counters["deliveries/s"] =
        benchmark::Counter(static_cast<double>(out.frames - before), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RelayAllViaServerCall);

// One seat's stream write, packaged for the three others.
void BM_RelayStreamWrite(benchmark::State& state) {
    CountingOutput out;
    RoomHost host(Fast(), out);
    FillRoom(host);
    const auto frame = EncodeFrame(StreamBatch{{StreamEntry{1000, {3, 0, 0, 0}}}});
    double now = 0;
    const std::uint64_t before = out.frames;
    std::uint64_t writes = 0;
    for (auto _ : state) {
        host.Received(1, frame, now);  // the master owns the object
        ++writes;
        now += 0.02;
        host.Update(now);
    }
    state.counters["writes/s"] = benchmark::Counter(static_cast<double>(writes), benchmark::Counter::kIsRate);
    state.counters["packages/s"] =
        benchmark::Counter(static_cast<double>(out.frames - before), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RelayStreamWrite);

void BM_DecodeCallRelayed(benchmark::State& state) {
    const auto frame = EncodeFrame(
        CallRelayed{2, Target::AllViaServer, 7,
                    CallBody{"SyncPlayCard", {Value(std::uint8_t{1}), Value(Record{0x43, {2, 9, 17}})}}});
    const auto payload = std::span<const std::uint8_t>(frame).subspan(kFrameHeaderBytes);
    for (auto _ : state) {
        CallRelayed m;
        benchmark::DoNotOptimize(DecodeMessage(payload, m, WireLimits::Ceilings()));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DecodeCallRelayed);

}  // namespace
}  // namespace zenarch::room

BENCHMARK_MAIN();
