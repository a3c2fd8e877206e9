#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "room/protocol_stream.h"

namespace zenarch::room {

// A record of one of the game's own types: the type code its codec is registered under and
// the bytes the codec wrote. The service carries it untouched; the receiver decodes it with
// the codec registered for the same code.
struct Record {
    std::uint8_t code = 0;
    std::vector<std::uint8_t> bytes;
    bool operator==(const Record&) const = default;
};

// One argument of a call or one room property: a byte, a byte array, a 32-bit integer, a
// float, a boolean, a text or a record.
using Value =
    std::variant<std::uint8_t, std::vector<std::uint8_t>, std::int32_t, float, bool, std::string, Record>;

enum class ValueTag : std::uint8_t {
    Byte = 0,
    Bytes = 1,
    Int = 2,
    Float = 3,
    Bool = 4,
    String = 5,
    Record = 6
};
inline constexpr std::uint8_t kValueTagCount = 7;

// A value's encoding: its tag, then the value. Texts and byte arrays are bounded by the
// frame (maxBytes), which the frame limit already caps.
template <class S>
bool SerializeValue(S& s, Value& v, std::size_t maxBytes) {
    std::uint8_t tag = static_cast<std::uint8_t>(v.index());
    if (!s.Range(tag, std::uint8_t{0}, static_cast<std::uint8_t>(kValueTagCount - 1))) return false;
    if constexpr (S::kReading) {
        switch (static_cast<ValueTag>(tag)) {
            case ValueTag::Byte:
                v = std::uint8_t{0};
                break;
            case ValueTag::Bytes:
                v = std::vector<std::uint8_t>{};
                break;
            case ValueTag::Int:
                v = std::int32_t{0};
                break;
            case ValueTag::Float:
                v = 0.0f;
                break;
            case ValueTag::Bool:
                v = false;
                break;
            case ValueTag::String:
                v = std::string{};
                break;
            case ValueTag::Record:
                v = Record{};
                break;
        }
    }
    return std::visit(
        [&](auto& x) -> bool {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, std::uint8_t>)
                return s.U8(x);
            else if constexpr (std::is_same_v<T, std::vector<std::uint8_t>>)
                return s.Bytes(x, maxBytes);
            else if constexpr (std::is_same_v<T, std::int32_t>)
                return s.I32(x);
            else if constexpr (std::is_same_v<T, float>)
                return s.F32(x);
            else if constexpr (std::is_same_v<T, bool>)
                return s.Bool(x);
            else if constexpr (std::is_same_v<T, std::string>)
                return s.String(x, maxBytes);
            else
                return s.U8(x.code) && s.Bytes(x.bytes, maxBytes);
        },
        v);
}

// A named value: room properties and filters.
struct Property {
    std::string key;
    Value value;
    bool operator==(const Property&) const = default;
};
using Properties = std::vector<Property>;

// Properties are capped three ways: how many, how long a key, how long a value's bytes.
template <class S>
bool SerializeProperties(S& s, Properties& props, std::size_t maxCount, std::size_t maxKey,
                         std::size_t maxValue) {
    if (!s.Count(props, maxCount)) return false;
    for (auto& p : props)
        if (!s.String(p.key, maxKey) || !SerializeValue(s, p.value, maxValue)) return false;
    return true;
}

// Finds a property by key; null when absent.
const Value* FindProperty(const Properties& props, const std::string& key);
// Sets or adds a property.
void SetProperty(Properties& props, const std::string& key, Value value);

}  // namespace zenarch::room
