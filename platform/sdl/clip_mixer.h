#pragma once

#include <cstddef>
#include <vector>

#include "platform/sdl/clip_synth.h"

namespace zenarch::sdl {

// Mixes the clips that are playing into blocks of samples, on the game's own thread: the
// frame loop asks for the next block and queues it on the device, so no state is shared
// with the audio driver's thread.
class ClipMixer {
public:
    // Starts `clip` (kept by the caller for as long as it plays) at `gain`.
    void Start(const ClipSamples& clip, float gain);
    // Adds the next `count` samples of every playing clip to `out` (which the caller
    // zeroes), clamped to [-1, 1]; finished clips are dropped.
    void MixInto(float* out, std::size_t count);
    bool Playing() const { return !m_voices.empty(); }
    // The samples still to come of the longest clip playing.
    std::size_t Remaining() const;

private:
    struct Voice {
        const ClipSamples* clip;
        std::size_t position;
        float gain;
    };
    // Enough for any burst of sounds a table makes; the oldest clip gives way beyond it.
    static constexpr std::size_t MAX_VOICES = 12;
    std::vector<Voice> m_voices;
};

}  // namespace zenarch::sdl
