/*
 * Converts finishing places to and from the compact text a save stores. Format writes a separator
 * after each entry and each round, while Parse splits by round, then by entry, and gives up at the
 * first piece it can't read. Empty text parses to an empty list of rounds, not to a failure.
 */
#include "game/game_save_text.h"

#include <charconv>

namespace zenarch::GameSaveText {
namespace {

// The non-empty pieces of `text` between `separator`s.
std::vector<std::string_view> SplitDroppingEmpty(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (start <= text.size()) {
        // With no separator left, find gives npos, which the min turns into the text's end; start
        // then passes the size and the loop stops.
        const std::size_t end = std::min(text.find(separator, start), text.size());
        if (end > start) pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

std::optional<int> ParseDecimal(std::string_view piece) {
    int value = 0;
    const char* first = piece.data();
    const char* last = first + piece.size();
    if (first != last && *first == '+')
        ++first;  // the stored form never writes one, but a decimal may hold it
    const auto [end, error] = std::from_chars(first, last, value);
    // The whole piece must be consumed, so "2x" fails, as does a lone "+" or a number too large
    // for int.
    if (error != std::errc() || end != last || first == last) return std::nullopt;
    return value;
}

}  // namespace

std::string Format(const Rounds& rounds) {
    std::string text;
    for (const auto& ranks : rounds) {
        for (const int place : ranks) {
            text += std::to_string(place);
            text += ';';
        }
        text += '/';
    }
    return text;
}

std::optional<Rounds> Parse(std::string_view text) {
    Rounds rounds;
    for (const std::string_view round : SplitDroppingEmpty(text, '/')) {
        std::vector<int> ranks;
        for (const std::string_view piece : SplitDroppingEmpty(round, ';')) {
            const auto value = ParseDecimal(piece);
            if (!value) return std::nullopt;
            ranks.push_back(*value);
        }
        rounds.push_back(std::move(ranks));
    }
    return rounds;
}

}  // namespace zenarch::GameSaveText
