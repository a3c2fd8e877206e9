#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace zenarch {

// The 32-bit little-endian fields of the online records and streams.
inline void PutLittleEndian32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// The four bytes at the front of `data`, which holds at least four.
inline std::uint32_t ReadLittleEndian32(std::span<const std::uint8_t> data) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) value |= static_cast<std::uint32_t>(data[i]) << (8 * i);
    return value;
}

}  // namespace zenarch
