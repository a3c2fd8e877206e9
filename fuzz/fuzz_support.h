#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <vector>

// What the fuzz targets share: reading the input piece by piece, and stopping on a broken
// promise so that libFuzzer keeps the input as a finding.
namespace zenarch::fuzz {

using Bytes = std::vector<std::uint8_t>;

[[noreturn]] inline void Broken(const char* promise) {
    std::fprintf(stderr, "broken: %s\n", promise);
    std::abort();
}

// Takes the input from the front: bytes, integers and chunks; empty once it runs out.
class Input {
public:
    explicit Input(std::span<const std::uint8_t> data) : m_data(data) {}
    bool Empty() const { return m_pos >= m_data.size(); }
    std::uint8_t Byte() { return Empty() ? 0 : m_data[m_pos++]; }
    std::uint16_t U16() { return static_cast<std::uint16_t>(Byte() | Byte() << 8); }
    std::uint32_t U32() {
        return static_cast<std::uint32_t>(U16()) | static_cast<std::uint32_t>(U16()) << 16;
    }
    // Up to n bytes, copied, so that a reader running past them is seen by the sanitizer.
    Bytes Take(std::size_t n) {
        n = std::min(n, m_data.size() - std::min(m_pos, m_data.size()));
        Bytes out(m_data.begin() + static_cast<std::ptrdiff_t>(m_pos),
                  m_data.begin() + static_cast<std::ptrdiff_t>(m_pos + n));
        m_pos += n;
        return out;
    }
    Bytes Rest() { return Take(m_data.size()); }

private:
    std::span<const std::uint8_t> m_data;
    std::size_t m_pos = 0;
};

}  // namespace zenarch::fuzz
