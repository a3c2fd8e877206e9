// The protocol codec: every frame that decodes encodes back to the same bytes, and no
// decode reads past its frame (each payload is decoded from its own exact copy).
#include "fuzz/fuzz_support.h"
#include "room/protocol.h"

using namespace zenarch;
using namespace zenarch::room;

namespace {

template <class List>
void RoundTrip(const FrameView& frame, const WireLimits& limits) {
    Dispatch(List{}, frame, limits, [&](auto& msg) {
        std::vector<std::uint8_t> again;
        if (!AppendFrame(again, msg, limits)) fuzz::Broken("a decoded message encodes again");
        const std::span<const std::uint8_t> payload(again.data() + kFrameHeaderBytes,
                                                    again.size() - kFrameHeaderBytes);
        if (!std::equal(payload.begin(), payload.end(), frame.payload.begin(), frame.payload.end()))
            fuzz::Broken("decode then encode gives the same bytes");
    });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Both the server's default limits and the widest ones: the reader's bounds differ.
    const WireLimits limits[] = {WireLimits{}, WireLimits::Ceilings()};
    for (const WireLimits& l : limits) {
        SplitFrames(std::span<const std::uint8_t>(data, size), l.maxFrameBytes, [&](const FrameView& f) {
            const fuzz::Bytes own(f.payload.begin(), f.payload.end());
            const FrameView exact{f.type, own};
            RoundTrip<ClientMessages>(exact, l);
            RoundTrip<ServerMessages>(exact, l);
            return true;
        });
    }
    return 0;
}
