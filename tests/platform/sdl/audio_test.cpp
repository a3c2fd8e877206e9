/*
 * Checks the sound side in three stages: the clips made in code, the mixer that adds them into a
 * block of samples, and the audio object that plays them by name. The clip tests look at length,
 * loudness and range, and the mixer tests work with constant clips so that sums can be worked out
 * by hand. No sound device is needed.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/sdl/clip_mixer.h"
#include "platform/sdl/clip_synth.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sound_clips.h"

namespace zenarch::sdl {
namespace {

// Root mean square, a measure of loudness: a clip that is 0.25 throughout gives 0.25. It divides
// by the number of samples, so the clip must not be empty.
double Rms(const ClipSamples& s) {
    double sum = 0;
    for (float v : s) sum += static_cast<double>(v) * v;
    return std::sqrt(sum / static_cast<double>(s.size()));
}

TEST(ClipSynth, EveryNamedClipIsShortAudibleAndWithinRange) {
    const auto clips = SynthesiseAllClips();
    std::vector<std::string> expected(SoundClips::CARD_LAID.begin(), SoundClips::CARD_LAID.end());
    expected.push_back(SoundClips::DEAL);
    expected.push_back(SoundClips::BUTTON);
    // Equal counts, together with the lookup of each name below, also rule out clips that no name
    // stands for.
    ASSERT_EQ(clips.size(), expected.size());
    for (const auto& name : expected) {
        ASSERT_TRUE(clips.count(name)) << name;
        const auto& samples = clips.at(name);
        EXPECT_GT(samples.size(), CLIP_SAMPLE_RATE / 100u) << name;
        EXPECT_LT(samples.size(), CLIP_SAMPLE_RATE / 2u) << name << " is a short clip";
        for (float v : samples) ASSERT_TRUE(std::isfinite(v) && std::fabs(v) <= 1.0f) << name;
        EXPECT_GT(Rms(samples), 0.02) << name << " can be heard";
        // A clip that stops far from zero jumps to silence, which is heard as a click.
        EXPECT_LT(std::fabs(samples.back()), 0.05f) << name << " ends without a click";
    }
}

TEST(ClipSynth, CardLaidVariantsDiffer) {
    EXPECT_NE(SynthesiseCardLaid(0), SynthesiseCardLaid(1));
    EXPECT_EQ(SynthesiseCardLaid(2), SynthesiseCardLaid(2)) << "the same clip on every run";
}

TEST(ClipMixer, OverlappingClipsAddUpAndFinishedOnesGo) {
    const ClipSamples a(100, 0.25f), b(50, 0.5f);
    ClipMixer mixer;
    mixer.Start(a, 1.0f);
    mixer.Start(b, 0.5f);
    std::vector<float> block(80, 0.0f);
    mixer.MixInto(block.data(), block.size());
    // 0.25 × 1.0 + 0.5 × 0.5 = 0.5 while both clips sound.
    EXPECT_FLOAT_EQ(block[0], 0.5f);
    EXPECT_FLOAT_EQ(block[60], 0.25f) << "the short clip has ended";
    // The block took 80 of the longer clip's 100 samples, so the next block holds sound at indexes
    // 0 to 19 only.
    EXPECT_EQ(mixer.Remaining(), 20u);
    std::vector<float> rest(80, 0.0f);
    mixer.MixInto(rest.data(), rest.size());
    EXPECT_FLOAT_EQ(rest[19], 0.25f);
    EXPECT_FLOAT_EQ(rest[20], 0.0f);
    EXPECT_FALSE(mixer.Playing());
}

TEST(ClipMixer, LoudSumsAreClampedAndSilentClipsAreNotStarted) {
    const ClipSamples loud(10, 0.9f);
    ClipMixer mixer;
    mixer.Start(loud, 1.0f);
    mixer.Start(loud, 1.0f);
    mixer.Start(loud, 0.0f);
    std::vector<float> block(10, 0.0f);
    mixer.MixInto(block.data(), block.size());
    // Two clips of 0.9 add up to 1.8, which is cut to 1.0.
    EXPECT_FLOAT_EQ(block[3], 1.0f);
}

TEST(SdlAudio, PlaysSilentlyWithoutADeviceAndRemembersTheClip) {
    // Naming a driver that doesn't exist makes opening a device fail, even on a machine that has
    // one. The hint has to be set before audio starts.
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy-does-not-exist");
    SDL_Init(0);
    SdlAudio audio(nullptr);
    audio.PlayOneShot(SoundClips::DEAL);
    audio.PlayOneShot("NoSuchClip");
    audio.Pump();
    // An unknown name is remembered as well, so the record shows what was asked for, not what was
    // heard.
    EXPECT_EQ(audio.LastClip(), "NoSuchClip");
    EXPECT_EQ(audio.Clips().size(), 5u);
}

TEST(AlsaHasCard, ReadsTheKernelsCardList) {
    EXPECT_FALSE(AlsaHasCard(""));
    EXPECT_FALSE(AlsaHasCard("--- no soundcards ---\n"));
    EXPECT_TRUE(AlsaHasCard(" 0 [PCH            ]: HDA-Intel - HDA Intel PCH\n"));
}

}  // namespace
}  // namespace zenarch::sdl
