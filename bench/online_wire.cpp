// The records a peer decodes on every stalled turn and every round: a four-seat trick
// snapshot (decode, then the receiver's check) and the master's deck.
#include <benchmark/benchmark.h>

#include "core/deck.h"
#include "online/pli_data_check.h"
#include "online/wire_format.h"
#include "platform/app_context.h"

namespace zenarch {
namespace {

// Encodes both records once in SetUp and keeps only their bytes, so the timed loops measure
// decoding and not encoding.
class WireFixture : public benchmark::Fixture {
public:
    void SetUp(const benchmark::State&) override {
        context = std::make_unique<AppContext>(AppPaths{}, 3);
        context->Activate();
        Deck::Init();
        deck = WireFormat::SerializeRoundData(Deck::Cards());
        PliData data;
        data.TargetGameIndex = 1;
        // The 52 cards are split without overlap: positions 0 to 39 go to four hands of ten (seat
        // 3 starts at 30), 40 to 49 are the played cards, and 50 and 51 form the trick.
        for (int seat = 0; seat < 4; ++seat)
            data.PlayersHand.push_back(Deck::Cards().GetRange(seat * 10, 10));
        data.PlayedCards = Deck::Cards().GetRange(40, 10);
        data.PliCards = Deck::Cards().GetRange(50, 2);
        data.Ranks = {-1, -1, -1, -1};
        data.PassedPlayers = {2};
        snapshot = WireFormat::SerializePliData(data);
    }
    // The byte vectors own their contents and outlive the context; the next SetUp replaces them.
    void TearDown(const benchmark::State&) override { context.reset(); }

    std::unique_ptr<AppContext> context;
    std::vector<std::uint8_t> deck;
    std::vector<std::uint8_t> snapshot;
};

// Each iteration decodes afresh, so the time covers both the decoding and the check on its result.
BENCHMARK_F(WireFixture, DecodeAndCheckSnapshot)(benchmark::State& state) {
    for (auto _ : state) {
        auto data = WireFormat::DeserializePliData(snapshot, 4);
        benchmark::DoNotOptimize(PliDataFault(*data, 4, 1));
    }
}
BENCHMARK_F(WireFixture, DecodeRoundData)(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(WireFormat::DeserializeRoundData(deck));
}

}  // namespace
}  // namespace zenarch
BENCHMARK_MAIN();
