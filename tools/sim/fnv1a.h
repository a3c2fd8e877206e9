#pragma once

#include <cstdint>
#include <string_view>

namespace zenarch::sim {

// FNV-1a, 64 bits: a stable hash of bytes, the same on every machine and build, so a
// hash printed today can be compared with one printed by a later version.
class Fnv1a64 {
public:
    static constexpr std::uint64_t OFFSET_BASIS = 14695981039346656037ull;
    static constexpr std::uint64_t PRIME = 1099511628211ull;

    void Add(std::string_view bytes) {
        for (const char byte : bytes) {
            m_hash ^= static_cast<std::uint8_t>(byte);
            m_hash *= PRIME;
        }
    }
    std::uint64_t Value() const { return m_hash; }

private:
    std::uint64_t m_hash = OFFSET_BASIS;
};

}  // namespace zenarch::sim
