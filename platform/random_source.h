#pragma once

#include <cstdint>

namespace zenarch {

// The one source of randomness of an app context. A small generator written out here in
// full (xoshiro256** seeded through splitmix64) so that a seed replays the same game on
// every build and standard library: std::uniform_*_distribution is not portable across them.
class RandomSource {
public:
    // Seeded from the operating system.
    RandomSource();
    explicit RandomSource(std::uint64_t seed);

    void Seed(std::uint64_t seed);
    std::uint64_t SeedUsed() const { return m_seed; }

    // Uniform integer in [low, high). Returns low when the range is empty.
    int Range(int low, int high);
    // Uniform float in [low, high). Returns low when the range is empty or a bound is not finite.
    float Range(float low, float high);

    std::uint64_t Next();

private:
    std::uint64_t m_state[4]{};
    std::uint64_t m_seed = 0;
};

}  // namespace zenarch
