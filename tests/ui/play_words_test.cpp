// The words of a play, as the label under the play to beat and the hand's message use them.
#include <gtest/gtest.h>

#include "core/card.h"
#include "platform/app_context.h"
#include "ui/table/play_words.h"

namespace zenarch {
namespace {

// Members are built in the order they are declared and destroyed in reverse, so the scope in
// `active` opens once the context exists and closes before the context goes. Each test gets a
// fresh pair, and a language chosen in one test does not reach the next.
class PlayWords : public ::testing::Test {
protected:
    AppContext context{AppPaths{{}, ZENARCH_SOURCE_ASSETS}, 1};
    AppContext::Scope active{context};
};

// Both texts are compared whole, punctuation included: the English label reads "Chloé: king",
// while the French one has a space before the colon as well. A change to a translation's spacing
// therefore fails here too.
struct Case {
    const char* language;
    int count;
    std::int32_t value;
    const char* label;       // under the play, after "Chloé"
    const char* cannotBeat;  // the hand's message
};

// Singles, pairs, triples and fours, with the words that change: the ace ("an", "d'as"),
// the queen (French "une dame"), a number.
constexpr Case CASES[] = {
    {Localization::ENGLISH, 1, Card::ROI, "Chloé: king", "No card can beat a king: pass"},
    {Localization::ENGLISH, 1, Card::AS, "Chloé: ace", "No card can beat an ace: pass"},
    {Localization::ENGLISH, 2, Card::ROI, "Chloé: pair of kings", "No card can beat a pair of kings: pass"},
    {Localization::ENGLISH, 3, Card::SEPT, "Chloé: three 7s", "No card can beat three 7s: pass"},
    {Localization::ENGLISH, 4, Card::DAME, "Chloé: four queens", "No card can beat four queens: pass"},
    {Localization::FRENCH, 1, Card::DAME, "Chloé : dame", "Aucune carte ne bat une dame : passez"},
    {Localization::FRENCH, 2, Card::ROI, "Chloé : paire de rois",
     "Aucune carte ne bat une paire de rois : passez"},
    {Localization::FRENCH, 2, Card::AS, "Chloé : paire d'as", "Aucune carte ne bat une paire d'as : passez"},
    {Localization::FRENCH, 3, Card::HUIT, "Chloé : brelan de 8",
     "Aucune carte ne bat un brelan de 8 : passez"},
    {Localization::FRENCH, 4, Card::VALET, "Chloé : carré de valets",
     "Aucune carte ne bat un carré de valets : passez"},
};

TEST_F(PlayWords, ThePlayToBeatIsNamedWithItsCountAndValueInBothLanguages) {
    for (const Case& c : CASES) {
        // The language belongs to the context's texts, which both calls below are given, so it has
        // to be set before either of them.
        context.Texts().SetCurrentLanguage(c.language);
        EXPECT_EQ(play_words::TopPlayLabel(context.Texts(), "Chloé", c.count, c.value), c.label);
        EXPECT_EQ(play_words::NoCardCanBeat(context.Texts(), c.count, c.value), c.cannotBeat);
    }
}

TEST_F(PlayWords, EveryValueHasItsWordsAndNumbersOutsideAPlayGiveNoText) {
    for (const char* language : {Localization::ENGLISH, Localization::FRENCH}) {
        context.Texts().SetCurrentLanguage(language);
        // Two languages, 13 values and 4 counts make 104 texts.
        for (std::int32_t value = 1; value <= 13; ++value)
            for (int count = 1; count <= 4; ++count) {
                const std::string text = play_words::DescribeWithArticle(context.Texts(), count, value);
                EXPECT_EQ(text.find("Card"), std::string::npos) << "a key shown as it is: " << text;
                // A brace left in the text would mean that a placeholder was never filled in.
                EXPECT_EQ(text.find('{'), std::string::npos) << text;
            }
        // These numbers lie just outside the ranges looped over above: counts 0 and 5 around 1 to
        // 4, values 14 and 0 around 1 to 13. For value 0 the whole label is empty, without even
        // the player's name and colon.
        EXPECT_EQ(play_words::Describe(context.Texts(), 0, Card::ROI), "");
        EXPECT_EQ(play_words::Describe(context.Texts(), 5, Card::ROI), "");
        EXPECT_EQ(play_words::Describe(context.Texts(), 1, 14), "");
        EXPECT_EQ(play_words::TopPlayLabel(context.Texts(), "Chloé", 2, 0), "");
    }
}

}  // namespace
}  // namespace zenarch
