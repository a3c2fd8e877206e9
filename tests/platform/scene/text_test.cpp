/*
 * Checks text handling from bytes up to labels: counting and cleaning UTF-8, breaking lines, and
 * sizing and placing a Label's text. Widths come from a TextMeasurer, so the tests plug in simple
 * ones whose results can be worked out by hand. Layout functions get the measurer directly, while
 * labels take it from the scene and must measure again when SetTextMeasurer replaces it. Lengths
 * are counted in code points throughout, so a multi-byte character is neither split nor counted
 * twice.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scene_fixture.h"

namespace zenarch::scene {
namespace {

// Every code point 10 units wide at any size, lines 20 apart: easy sums.
class FixedMeasurer final : public TextMeasurer {
public:
    float LineWidth(std::string_view utf8, float) const override {
        return 10.0f * static_cast<float>(CodePointCount(utf8));
    }
    float LineHeight(float) const override { return 20.0f; }
};

struct Utf8Case {
    std::string bytes;
    std::size_t codePoints;
    std::string sanitised;
};

class SceneUtf8 : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(SceneUtf8, CountsAndCleansWithoutReadingPastTheEnd) {
    EXPECT_EQ(CodePointCount(GetParam().bytes), GetParam().codePoints);
    EXPECT_EQ(SanitizeTypedText(GetParam().bytes), GetParam().sanitised);
}

// A byte that is not part of a well-formed sequence counts as one code point and is dropped by the
// cleaning, so the three bytes of the surrogate count 3 and leave nothing. Control characters
// count as well but are dropped too: the last case has ten characters, of which seven remain.
INSTANTIATE_TEST_SUITE_P(Sequences, SceneUtf8,
                         ::testing::Values(Utf8Case{"Zo\xC3\xA9", 3, "Zo\xC3\xA9"},      // é, two bytes
                                           Utf8Case{"\xE2\x82\xAC", 1, "\xE2\x82\xAC"},  // €, three bytes
                                           Utf8Case{"\xF0\x9F\x83\x8F", 1,
                                                    "\xF0\x9F\x83\x8F"},         // a playing card, four
                                           Utf8Case{"ab\xC3", 3, "ab"},          // cut short at the end
                                           Utf8Case{"\xC0\xAF", 2, ""},          // overlong '/'
                                           Utf8Case{"\xED\xA0\x80", 3, ""},      // a lone surrogate
                                           Utf8Case{"\xF4\x90\x80\x80", 4, ""},  // beyond U+10FFFF
                                           Utf8Case{"a\x80z", 3, "az"},          // stray continuation
                                           Utf8Case{"tab\there\r\n", 10, "tabhere"}));

TEST(SceneUtf8Edit, TruncateAndBackspaceWorkOnWholeCodePoints) {
    // Two code points are three bytes here; cutting after two bytes would lose the "t". Dropping
    // the last one below removes both bytes of its character.
    EXPECT_EQ(TruncateCodePoints("\xC3\xA9t\xC3\xA9", 2), "\xC3\xA9t");
    EXPECT_EQ(DropLastCodePoint("t\xC3\xA9"), "t");
    EXPECT_EQ(DropLastCodePoint(""), "");
}

struct WrapCase {
    std::string text;
    float wrap;
    std::vector<std::string> lines;
};

class SceneTextWrap : public ::testing::TestWithParam<WrapCase> {};

TEST_P(SceneTextWrap, BreaksBetweenWordsThenInsideWordsTooLong) {
    const FixedMeasurer metrics;
    const TextLayout layout = LayOutText(metrics, GetParam().text, 40.0f, GetParam().wrap);
    EXPECT_EQ(layout.lines, GetParam().lines);
    // The height follows from the number of lines, so the empty text, which has none, must be 0
    // high.
    EXPECT_FLOAT_EQ(layout.height, 20.0f * static_cast<float>(GetParam().lines.size()));
}

// A width of 100 holds ten code points: "the quick" is nine and " brown" no longer fits, and the
// space at the break belongs to neither line. At 50 the long word is cut after five and ten
// letters, and its rest shares a line with the next word, as "kl xy" is five. A width of 0 turns
// wrapping off and leaves just the line breaks in the text.
INSTANTIATE_TEST_SUITE_P(
    Texts, SceneTextWrap,
    ::testing::Values(WrapCase{"", 0, {}}, WrapCase{"one line", 0, {"one line"}},
                      WrapCase{"two\nlines", 0, {"two", "lines"}},
                      WrapCase{"the quick brown fox", 100, {"the quick", "brown fox"}},
                      WrapCase{"abcdefghijkl xy", 50, {"abcde", "fghij", "kl xy"}},
                      WrapCase{"\xC3\xA9\xC3\xA9\xC3\xA9", 20, {"\xC3\xA9\xC3\xA9", "\xC3\xA9"}},
                      WrapCase{"w", 5, {"w"}}));  // one code point per line at least

class SceneLabel : public testing::SceneTest {};

TEST_F(SceneLabel, AutoSizeFollowsTheTextAndTheSceneMetrics) {
    Label& label = Root().AddChild<Label>("Status", "Pass");
    const Vec2 approximate = label.Size();
    // Until a measurer is set the label uses an estimate, the same advance for all four
    // characters, scaled by the font size.
    EXPECT_FLOAT_EQ(approximate.x, 4 * APPROX_GLYPH_ADVANCE * DEFAULT_FONT_SIZE);
    scenes.SetTextMeasurer(std::make_unique<FixedMeasurer>());
    EXPECT_EQ(label.Size(), (Vec2{40, 20}));
    label.SetText("Passed");
    EXPECT_EQ(label.Size(), (Vec2{60, 20}));
    label.SetWrapWidth(30);
    // Three code points fit in 30, so "Passed" is cut inside the word into "Pas" and "sed": 30
    // wide and two lines high.
    EXPECT_EQ(label.Size(), (Vec2{30, 40}));
}

TEST_F(SceneLabel, LinesAreAlignedInsideTheLabelsBox) {
    scenes.SetTextMeasurer(std::make_unique<FixedMeasurer>());
    Label& label = Root().AddChild<Label>("Message", "ab\nabcd");
    label.SetAutoSize(false);
    label.SetSize(100, 100);
    label.SetAlignment(HorizontalAlignment::Left);
    // Two lines of 20 make a block from y = 20 down to -20 in the middle of the box. The first
    // line's lower edge is therefore at 0, and its left edge is the box's, at -50.
    EXPECT_EQ(label.LineRect(0), (Rect{-50, 0, 20, 20}));  // the block of two lines is centred
    EXPECT_EQ(label.LineRect(1), (Rect{-50, -20, 40, 20}));
    label.SetAlignment(HorizontalAlignment::Right);
    EXPECT_EQ(label.LineRect(1).Right(), 50.0f);
    label.SetAlignment(HorizontalAlignment::Center);
    EXPECT_EQ(label.LineRect(0).Centre().x, 0.0f);
    // An index past the last line gives an empty rectangle.
    EXPECT_EQ(label.LineRect(7), Rect{});
}

// Each code point half as wide as the font is high: a width follows the size.
class ProportionalMeasurer final : public TextMeasurer {
public:
    explicit ProportionalMeasurer(float share) : m_share(share) {}
    float LineWidth(std::string_view utf8, float size) const override {
        return m_share * size * static_cast<float>(CodePointCount(utf8));
    }
    float LineHeight(float size) const override { return size; }

private:
    float m_share;
};

// A text set smaller to fit its box is measured with the metrics it is drawn with, also
// when those come after the label was made, as the window's font does.
TEST_F(SceneLabel, AMaximumWidthSetsALongTextSmallerWithTheMetricsItIsDrawnWith) {
    Label& label = Root().AddChild<Label>("ButtonText", "Nouvelle partie");  // 15 code points
    label.SetFontSize(40);
    label.SetMaxWidth(240);
    scenes.SetTextMeasurer(std::make_unique<ProportionalMeasurer>(0.5f));
    // At size 40 the text is 15 * 0.5 * 40 = 300 wide, so the size becomes 40 * 240 / 300 = 32.
    EXPECT_FLOAT_EQ(label.FontSize(), 32.0f);
    EXPECT_FLOAT_EQ(label.Size().x, 240.0f);
    // Now 15 * 0.25 * 40 = 150 fits. The size is worked out again from the 40 that was asked for,
    // not from the reduced 32, or the text could not grow back.
    scenes.SetTextMeasurer(std::make_unique<ProportionalMeasurer>(0.25f));
    EXPECT_FLOAT_EQ(label.FontSize(), 40.0f) << "it fits at its own size";
    // These 27 code points would be 270 wide at size 40, so the limit applies again. The
    // comparison allows a small rounding error, as the reduced size is not a round number.
    label.SetText("Nouvelle partie de cartes !");
    EXPECT_NEAR(label.Size().x, 240.0f, 0.01f) << "set smaller again";
    // Zero lifts the limit, and the requested size returns.
    label.SetMaxWidth(0);
    EXPECT_FLOAT_EQ(label.FontSize(), 40.0f);
}

TEST_F(SceneLabel, ShorteningTheMaximumCutsTheText) {
    Label& label = Root().AddChild<Label>("Name", "Gorlakovitch");
    // The limit applies to text already in the label, not just to what is typed later.
    label.SetMaxLength(5);
    EXPECT_EQ(label.Text(), "Gorla");
}

}  // namespace
}  // namespace zenarch::scene
