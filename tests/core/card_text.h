#pragma once

#include <sstream>
#include <string>

#include "core/card_list.h"

namespace zenarch {

// Cards written as the log writes them: the value in decimal (1 the ace, 11 to 13 the
// figures) and the colour's letter (C hearts, T clubs, Q diamonds, P spades): "7C 12P 2T".
inline CardRef CardFromText(const std::string& text) {
    const char letter = text.back();
    const int value = std::stoi(text.substr(0, text.size() - 1));
    const Card::COLOR color = letter == 'C'   ? Card::COLOR::COEUR
                              : letter == 'T' ? Card::COLOR::TREFLE
                              : letter == 'Q' ? Card::COLOR::CARREAU
                                              : Card::COLOR::PIC;
    return Card::Make(color, value);
}

inline CardList CardsFromText(const std::string& text) {
    CardList cards;
    std::istringstream words(text);
    std::string word;
    while (words >> word) cards.Add(CardFromText(word));
    return cards;
}

// The same form back, space separated, no brackets.
inline std::string TextOf(const CardList& cards) {
    std::string text;
    for (const CardRef& card : cards) {
        if (!text.empty()) text += ' ';
        text += card->ShortCardString();
    }
    return text;
}

}  // namespace zenarch
