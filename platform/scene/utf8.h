#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zenarch::scene {

// UTF-8 helpers for labels and text entry. Text typed by the player comes from outside, so
// every decoder here checks each sequence (length, continuation bytes, overlong forms,
// surrogates, range) and never reads past the end.

inline constexpr char32_t kInvalidCodePoint = 0xFFFFFFFF;

// Reads the code point at `pos` and moves `pos` past it; an ill-formed sequence yields
// kInvalidCodePoint and moves one byte, so decoding always makes progress.
char32_t NextCodePoint(std::string_view text, std::size_t& pos);

// Invalid sequences count as one code point each (they are drawn as a replacement mark).
std::size_t CodePointCount(std::string_view text);
void AppendUtf8(std::string& out, char32_t codePoint);

// What may enter an editable label: well-formed code points other than control characters
// (line breaks included: a label being edited holds one line).
std::string SanitizeTypedText(std::string_view text);

// The first `maxCodePoints` code points of the text.
std::string_view TruncateCodePoints(std::string_view text, std::size_t maxCodePoints);

// The text without its last code point (a backspace).
std::string_view DropLastCodePoint(std::string_view text);

}  // namespace zenarch::scene
