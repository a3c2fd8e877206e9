/*
 * Computes the sound clips as arrays of samples from sine waves and hashed noise. Each synthesiser
 * loops over the time t, shapes its signal with a short rise and an exponential decay, and passes
 * the finished clip to Normalise. SynthesiseAllClips runs them all and keys the results by the
 * names in SoundClips.
 */
#include "platform/sdl/clip_synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "platform/sound_clips.h"

namespace zenarch::sdl {
namespace {

constexpr float PEAK = 0.5f;  // leaves headroom for clips that overlap

// A fixed noise waveform: a hash of the sample index. The clips are the same on every run
// and the game's seeded random stream is never touched by sound.
float Noise(std::uint32_t index, std::uint32_t salt) {
    std::uint32_t x = index * 0x9E3779B1u ^ salt * 0x85EBCA77u;
    x ^= x >> 15;
    x *= 0x2C1B3C6Du;
    x ^= x >> 12;
    x *= 0x297A2D39u;
    x ^= x >> 15;
    // Maps the 32-bit hash onto -1 to 1: 0 gives -1 and 2^31 gives 0.
    return static_cast<float>(x) / 2147483648.0f - 1.0f;
}

std::size_t SamplesFor(float seconds) { return static_cast<std::size_t>(seconds * CLIP_SAMPLE_RATE); }

// Scales the clip so that its loudest sample sits at PEAK; a peak of 1.6 gives a factor of 0.3125.
// A silent or empty clip is left alone, which avoids dividing by zero.
void Normalise(ClipSamples& samples) {
    float peak = 0;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    if (peak <= 0) return;
    for (float& s : samples) s *= PEAK / peak;
}

// One-pole low-pass filter coefficient for a cut-off frequency.
float LowPassAlpha(float cutoffHz) {
    const float rc = 1.0f / (2.0f * std::numbers::pi_v<float> * cutoffHz);
    const float dt = 1.0f / CLIP_SAMPLE_RATE;
    // Lies between 0 and 1 for a positive cut-off; the higher the cut-off, the closer to 1 and the
    // less is smoothed away.
    return dt / (rc + dt);
}

}  // namespace

// The variant shifts the pitch, the filter and the noise salt together: variant 2 has a 200 Hz
// tone and a 3200 Hz cut-off.
ClipSamples SynthesiseCardLaid(int variant) {
    const float pitch = 150.0f + 25.0f * static_cast<float>(variant);
    const float cutoff = 2200.0f + 500.0f * static_cast<float>(variant);
    ClipSamples samples(SamplesFor(0.09f));
    const float alpha = LowPassAlpha(cutoff);
    float filtered = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float t = static_cast<float>(i) / CLIP_SAMPLE_RATE;
        // Moves the filter a fraction alpha of the way to the new noise value, so filtered must
        // carry over from sample to sample.
        filtered += alpha * (Noise(static_cast<std::uint32_t>(i), 11u + static_cast<std::uint32_t>(variant)) -
                             filtered);
        // The noise decays about twice as fast as the tone below (0.012 s against 0.025 s), so the
        // low tone outlasts it.
        const float slap = filtered * std::exp(-t / 0.012f);
        const float thump =
            0.6f * std::sin(2 * std::numbers::pi_v<float> * pitch * t) * std::exp(-t / 0.025f);
        // Rises from 0 over the first 1.5 ms, as a sudden start would be heard as a click.
        const float attack = std::min(1.0f, t / 0.0015f);
        samples[i] = attack * (slap + thump);
    }
    Normalise(samples);
    return samples;
}

ClipSamples SynthesiseDeal() {
    ClipSamples samples(SamplesFor(0.16f));
    float low = 0, lower = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float t = static_cast<float>(i) / CLIP_SAMPLE_RATE;
        // The band of the noise rises as the card slides out.
        const float cutoff = 1500.0f + 5000.0f * t / 0.16f;
        // Worked out anew for each sample because the cut-off climbs from 1500 Hz towards 6500 Hz
        // over the clip.
        const float a = LowPassAlpha(cutoff);
        const float n = Noise(static_cast<std::uint32_t>(i), 29u);
        low += a * (n - low);
        // A second filter follows what lies below roughly 400 Hz; subtracting it from low leaves a
        // band of noise.
        lower += LowPassAlpha(400.0f) * (low - lower);
        // Rises for 30 ms, then decays; the max holds the exponent at 0 during the rise.
        const float envelope = std::min(1.0f, t / 0.03f) * std::exp(-std::max(0.0f, t - 0.03f) / 0.04f);
        samples[i] = envelope * (low - lower);
    }
    Normalise(samples);
    return samples;
}

ClipSamples SynthesiseButton() {
    ClipSamples samples(SamplesFor(0.04f));
    float phase = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float t = static_cast<float>(i) / CLIP_SAMPLE_RATE;
        const float frequency = 1400.0f - 500.0f * t / 0.04f;
        // The phase is accumulated because the frequency falls as the clip plays; using frequency
        // times t directly would make the pitch drop twice as fast.
        phase += 2 * std::numbers::pi_v<float> * frequency / CLIP_SAMPLE_RATE;
        const float attack = std::min(1.0f, t / 0.001f);
        samples[i] = attack * std::sin(phase) * std::exp(-t / 0.009f);
    }
    Normalise(samples);
    return samples;
}

std::map<std::string, ClipSamples> SynthesiseAllClips() {
    std::map<std::string, ClipSamples> clips;
    // The index in CARD_LAID doubles as the variant number, so reordering the names changes which
    // sound each one gets.
    for (std::size_t v = 0; v < SoundClips::CARD_LAID.size(); ++v)
        clips.emplace(SoundClips::CARD_LAID[v], SynthesiseCardLaid(static_cast<int>(v)));
    clips.emplace(SoundClips::DEAL, SynthesiseDeal());
    clips.emplace(SoundClips::BUTTON, SynthesiseButton());
    return clips;
}

}  // namespace zenarch::sdl
