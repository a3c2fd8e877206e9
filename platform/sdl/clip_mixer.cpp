/*
 * Sums the playing clips into the caller's buffer. Start adds a voice that points at the caller's
 * samples, and each MixInto moves every voice forward and drops those that have reached their end.
 */
#include "platform/sdl/clip_mixer.h"

#include <algorithm>

namespace zenarch::sdl {

void ClipMixer::Start(const ClipSamples& clip, float gain) {
    if (clip.empty() || gain <= 0) return;
    // Voices stand in the order they were started, so the front one is the oldest.
    if (m_voices.size() >= MAX_VOICES) m_voices.erase(m_voices.begin());
    m_voices.push_back(Voice{&clip, 0, gain});
}

void ClipMixer::MixInto(float* out, std::size_t count) {
    for (auto& voice : m_voices) {
        // With 100 samples left and a count of 512, only 100 are added.
        const std::size_t n = std::min(count, voice.clip->size() - voice.position);
        const float* source = voice.clip->data() + voice.position;
        for (std::size_t i = 0; i < n; ++i) out[i] += source[i] * voice.gain;
        voice.position += n;
    }
    // Clamped once after the sum; clamping after each voice would make the result depend on their
    // order.
    for (std::size_t i = 0; i < count; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
    std::erase_if(m_voices, [](const Voice& v) { return v.position >= v.clip->size(); });
}

std::size_t ClipMixer::Remaining() const {
    std::size_t remaining = 0;
    for (const auto& voice : m_voices) remaining = std::max(remaining, voice.clip->size() - voice.position);
    return remaining;
}

}  // namespace zenarch::sdl
