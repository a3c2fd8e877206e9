#include "platform/random_source.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace zenarch {
namespace {

std::uint64_t SplitMix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

std::uint64_t OsSeed() {
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

// 24 random bits as a float in [0, 1).
float Range01(std::uint64_t bits) { return static_cast<float>(bits >> 40) * (1.0f / 16777216.0f); }

}  // namespace

RandomSource::RandomSource() : RandomSource(OsSeed()) {}

RandomSource::RandomSource(std::uint64_t seed) { Seed(seed); }

void RandomSource::Seed(std::uint64_t seed) {
    m_seed = seed;
    std::uint64_t x = seed;
    for (auto& word : m_state) word = SplitMix64(x);
}

std::uint64_t RandomSource::Next() {
    const std::uint64_t result = Rotl(m_state[1] * 5, 7) * 9;
    const std::uint64_t t = m_state[1] << 17;
    m_state[2] ^= m_state[0];
    m_state[3] ^= m_state[1];
    m_state[1] ^= m_state[2];
    m_state[0] ^= m_state[3];
    m_state[2] ^= t;
    m_state[3] = Rotl(m_state[3], 45);
    return result;
}

int RandomSource::Range(int low, int high) {
    if (high <= low) return low;
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(high) - low);
    // Rejection keeps every value equally likely.
    const std::uint64_t limit = UINT64_MAX - (UINT64_MAX % span);
    std::uint64_t draw = Next();
    while (draw >= limit) draw = Next();
    return static_cast<int>(low + static_cast<std::int64_t>(draw % span));
}

float RandomSource::Range(float low, float high) {
    if (!(high > low) || !std::isfinite(low) || !std::isfinite(high)) return low;
    const float unit = Range01(Next());
    float value = low + (high - low) * unit;
    // A span wider than the largest float (-FLT_MAX to FLT_MAX) overflows in float: take
    // that one rare case in double, where every float span fits.
    if (!std::isfinite(value)) value = static_cast<float>(low + (static_cast<double>(high) - low) * unit);
    // Rounding can land on `high` itself; the range excludes it.
    if (value >= high) value = std::nextafter(high, low);
    return std::max(value, low);
}

}  // namespace zenarch
