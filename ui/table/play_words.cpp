/*
 * Turns a count and a value into localisation keys and lets the translated templates join the
 * pieces. Every public function passes IsPlay before a key is built, so numbers out of range end
 * as an empty string.
 */
#include "ui/table/play_words.h"

#include <vector>

#include "platform/localization.h"

namespace zenarch::play_words {
namespace {

bool IsPlay(int count, int value) { return count >= 1 && count <= 4 && value >= 1 && value <= 13; }

// The pieces every form is made of: the value's name alone (or with its article), its
// plural, and its plural after "of" (French elides "de" before "as").
std::vector<std::string> Nouns(const Localization& texts, int value, bool withArticle) {
    // The three forms are passed on by position, so their order must match what the templates
    // expect. For 13 the keys end in "13", as in "CardNounPlural13".
    const std::string v = std::to_string(value);
    return {texts.Get((withArticle ? "CardNounWithArticle" : "CardNoun") + v),
            texts.Get("CardNounPlural" + v), texts.Get("CardNounOfPlural" + v)};
}

std::string Phrase(const Localization& texts, int count, int value, bool withArticle) {
    if (!IsPlay(count, value)) return {};
    // Each count has its own template: a pair with its article uses "PlayOfWithArticle2".
    const std::string key = (withArticle ? "PlayOfWithArticle" : "PlayOf") + std::to_string(count);
    return texts.GetFormatted(key, Nouns(texts, value, withArticle));
}

}  // namespace

std::string Describe(const Localization& texts, int count, int value) {
    return Phrase(texts, count, value, false);
}

std::string DescribeWithArticle(const Localization& texts, int count, int value) {
    return Phrase(texts, count, value, true);
}

std::string TopPlayLabel(const Localization& texts, const std::string& name, int count, int value) {
    // Checked here as well as in Describe, or a bad play would still yield the label with the name
    // and nothing after it.
    if (!IsPlay(count, value)) return {};
    return texts.GetFormatted("TopPlayLabel", {name, Describe(texts, count, value)});
}

std::string NoCardCanBeat(const Localization& texts, int count, int value) {
    if (!IsPlay(count, value)) return {};
    return texts.GetFormatted("NoCardCanBeat", {DescribeWithArticle(texts, count, value)});
}

}  // namespace zenarch::play_words
