// The server's memory for a connection whose reader takes less than it is sent: what one
// connection's output queue holds against what is really queued, over a minute of traffic
// (100 writes a second) with a large output limit. Prints figures; never fails.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "server/output_queue.h"

namespace {

using zenarch::server::OutputQueue;

constexpr std::size_t kLimit = 256u << 20;  // a large --max-output, so that nothing is dropped
constexpr int kTicks = 60 * 100;            // a minute of writes, 100 a second

// range(0): bytes sent per tick; range(1): bytes the reader takes per tick.
void SlowReader(benchmark::State& state) {
    const std::vector<std::uint8_t> burst(static_cast<std::size_t>(state.range(0)), 0x5A);
    const auto taken = static_cast<std::size_t>(state.range(1));
    std::size_t peakHeld = 0, peakQueued = 0, queuedAtEnd = 0;
    for (auto _ : state) {
        OutputQueue queue(kLimit);
        for (int tick = 0; tick < kTicks; ++tick) {
            queue.Append(burst);
            queue.Consume(std::min(taken, queue.PendingBytes()));
            peakHeld = std::max(peakHeld, queue.HeldBytes());
            peakQueued = std::max(peakQueued, queue.PendingBytes());
        }
        queuedAtEnd = queue.PendingBytes();
        benchmark::DoNotOptimize(queue.Pending().data());
    }
    state.counters["queued_peak_MB"] = static_cast<double>(peakQueued) / (1 << 20);
    state.counters["held_peak_MB"] = static_cast<double>(peakHeld) / (1 << 20);
    state.counters["queued_end_MB"] = static_cast<double>(queuedAtEnd) / (1 << 20);
    state.counters["held_per_queued"] = peakQueued ? static_cast<double>(peakHeld) / peakQueued : 0;
}

// A reader that keeps up within a few bytes, one that falls behind by a tenth, and one that
// takes half of what comes: the last queues 26 MB in the minute.
BENCHMARK(SlowReader)
    ->Args({4400, 4390})
    ->Args({4400, 4000})
    ->Args({8800, 4400})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
