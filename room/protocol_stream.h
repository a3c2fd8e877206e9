#pragma once

#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <vector>

// The byte streams every message of the room protocol is read and written through. Each
// message has one Serialize function, a template over the stream, used for both
// directions, so that the reader and the writer can never disagree about a field. Every
// call returns false on failure: when reading, a short buffer or a value out of its range
// (outside input: a soft failure the caller answers with an error frame); when writing, a
// value out of range (a programming error of the sender, caught before anything leaves).
// Integers are little-endian.
namespace zenarch::room {

class WriteStream {
public:
    static constexpr bool kReading = false;
    explicit WriteStream(std::vector<std::uint8_t>& out) : m_out(out) {}

    bool U8(std::uint8_t& v) { return Raw(v); }
    bool U16(std::uint16_t& v) { return Raw(v); }
    bool U32(std::uint32_t& v) { return Raw(v); }
    bool U64(std::uint64_t& v) { return Raw(v); }
    bool I32(std::int32_t& v) { return Raw(v); }
    bool F32(float& v) { return Raw(v); }
    bool Bool(bool& v) {
        std::uint8_t b = v ? 1 : 0;
        return U8(b);
    }
    // An unsigned value that must lie in [low, high].
    template <class T>
    bool Range(T& v, T low, T high) {
        if (v < low || v > high) return false;
        return Raw(v);
    }
    // A length-prefixed (16-bit) UTF-8 text of at most maxBytes bytes.
    bool String(std::string& s, std::size_t maxBytes) {
        if (s.size() > maxBytes || s.size() > 0xFFFF) return false;
        std::uint16_t n = static_cast<std::uint16_t>(s.size());
        U16(n);
        m_out.insert(m_out.end(), s.begin(), s.end());
        return true;
    }
    // A length-prefixed (32-bit) byte array of at most maxBytes bytes.
    bool Bytes(std::vector<std::uint8_t>& b, std::size_t maxBytes) {
        if (b.size() > maxBytes) return false;
        std::uint32_t n = static_cast<std::uint32_t>(b.size());
        U32(n);
        m_out.insert(m_out.end(), b.begin(), b.end());
        return true;
    }
    // The element count of a list of at most maxCount entries (16-bit).
    template <class Container>
    bool Count(Container& c, std::size_t maxCount) {
        if (c.size() > maxCount || c.size() > 0xFFFF) return false;
        std::uint16_t n = static_cast<std::uint16_t>(c.size());
        return U16(n);
    }

private:
    template <class T>
    bool Raw(const T& v) {
        const std::size_t at = m_out.size();
        m_out.resize(at + sizeof(T));
        std::memcpy(m_out.data() + at, &v, sizeof(T));  // the supported targets are little-endian
        return true;
    }

    std::vector<std::uint8_t>& m_out;
};

class ReadStream {
public:
    static constexpr bool kReading = true;
    explicit ReadStream(std::span<const std::uint8_t> in) : m_in(in) {}

    bool U8(std::uint8_t& v) { return Raw(v); }
    bool U16(std::uint16_t& v) { return Raw(v); }
    bool U32(std::uint32_t& v) { return Raw(v); }
    bool U64(std::uint64_t& v) { return Raw(v); }
    bool I32(std::int32_t& v) { return Raw(v); }
    bool F32(float& v) { return Raw(v); }
    // Only 0 and 1 are booleans; any other byte is a malformed message.
    bool Bool(bool& v) {
        std::uint8_t b = 0;
        if (!U8(b) || b > 1) return false;
        v = b == 1;
        return true;
    }
    template <class T>
    bool Range(T& v, T low, T high) {
        return Raw(v) && v >= low && v <= high;
    }
    bool String(std::string& s, std::size_t maxBytes) {
        std::uint16_t n = 0;
        if (!U16(n) || n > maxBytes || n > Remaining()) return false;
        s.assign(reinterpret_cast<const char*>(m_in.data() + m_pos), n);
        m_pos += n;
        return true;
    }
    bool Bytes(std::vector<std::uint8_t>& b, std::size_t maxBytes) {
        std::uint32_t n = 0;
        if (!U32(n) || n > maxBytes || n > Remaining()) return false;
        b.assign(m_in.begin() + static_cast<std::ptrdiff_t>(m_pos),
                 m_in.begin() + static_cast<std::ptrdiff_t>(m_pos + n));
        m_pos += n;
        return true;
    }
    // Reads a count and sizes the container. Every entry takes at least one byte, so a
    // count beyond the bytes left is refused before anything is allocated.
    template <class Container>
    bool Count(Container& c, std::size_t maxCount) {
        std::uint16_t n = 0;
        if (!U16(n) || n > maxCount || n > Remaining()) return false;
        c.resize(n);
        return true;
    }

    std::size_t Remaining() const { return m_in.size() - m_pos; }
    bool AtEnd() const { return m_pos == m_in.size(); }

private:
    template <class T>
    bool Raw(T& v) {
        if (Remaining() < sizeof(T)) return false;
        std::memcpy(&v, m_in.data() + m_pos, sizeof(T));
        m_pos += sizeof(T);
        return true;
    }

    std::span<const std::uint8_t> m_in;
    std::size_t m_pos = 0;
};

}  // namespace zenarch::room
