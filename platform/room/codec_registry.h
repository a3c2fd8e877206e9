#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <typeindex>
#include <vector>

#include "room/protocol_value.h"

namespace zenarch::room {

// The game's own record types, each registered under a one-byte type code with its encoder
// and decoder. A record travels as its code and bytes; on arrival the decoder registered
// for the code turns it back into the game's type.
class CodecRegistry {
public:
    template <class T>
    using Encoder = std::function<std::vector<std::uint8_t>(const T&)>;
    // Fills `out` from the bytes; false when they are not a T.
    template <class T>
    using Decoder = std::function<bool(std::span<const std::uint8_t>, T& out)>;

    template <class T>
    void Register(std::uint8_t code, Encoder<T> encode, Decoder<T> decode) {
        m_byType[std::type_index(typeid(T))] = code;
        m_byCode[code] = Entry{[encode](const std::any& v) { return encode(std::any_cast<const T&>(v)); },
                               [decode](std::span<const std::uint8_t> bytes) -> std::any {
                                   T out{};
                                   if (!decode(bytes, out)) return {};
                                   return std::any(std::move(out));
                               }};
    }

    // The record value of `object`, or nothing when T has no codec.
    template <class T>
    std::optional<Value> Make(const T& object) const {
        auto type = m_byType.find(std::type_index(typeid(T)));
        if (type == m_byType.end()) return std::nullopt;
        return Value(Record{type->second, m_byCode.at(type->second).encode(std::any(object))});
    }

    bool Has(std::uint8_t code) const { return m_byCode.count(code) != 0; }
    // Empty when the code is unknown or the bytes do not decode.
    std::any Decode(const Record& record) const;

private:
    struct Entry {
        std::function<std::vector<std::uint8_t>(const std::any&)> encode;
        std::function<std::any(std::span<const std::uint8_t>)> decode;
    };
    std::map<std::type_index, std::uint8_t> m_byType;
    std::map<std::uint8_t, Entry> m_byCode;
};

}  // namespace zenarch::room
