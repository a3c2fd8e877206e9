/*
 * Checks how an SVG text is parsed into a natural size and optional nine-patch borders, and how
 * SizedText writes it out again at another size. Parse gives an empty result for a text it
 * refuses, so the tests assert on the document before reading it. The attribute lookup is tested
 * on its own at the end.
 */
#include "platform/sdl/svg_document.h"

#include <gtest/gtest.h>

namespace zenarch::sdl {
namespace {

TEST(SvgDocument, NaturalSizeComesFromWidthAndHeightOrElseTheViewBox) {
    struct Case {
        const char* text;
        float width, height;
    };
    // Width and height win over the viewBox, a px suffix is accepted, and without both the last
    // two viewBox numbers serve. In the last case stroke-width comes first and must not be read as
    // width.
    const Case cases[] = {
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="280" viewBox="0 0 20 28"></svg>)",
         200, 280},
        {R"(<svg width='64px' height='32px'/>)", 64, 32},
        {R"(<?xml version="1.0"?><svg viewBox="0 0 100 50"><rect/></svg>)", 100, 50},
        {"<svg\n  stroke-width=\"9\"\n  width=\"12.5\" height=\"7\"></svg>", 12.5f, 7},
    };
    for (const auto& c : cases) {
        const auto doc = SvgDocument::Parse(c.text);
        ASSERT_TRUE(doc) << c.text;
        EXPECT_FLOAT_EQ(doc->Width(), c.width) << c.text;
        EXPECT_FLOAT_EQ(doc->Height(), c.height) << c.text;
    }
}

TEST(SvgDocument, RefusesTextsWithoutAUsableRootOrSize) {
    for (const char* text : {"", "<svgx width='1' height='1'/>", "<svg>", "<svg width='10'></svg>",
                             "<svg width='-5' height='5'/>", "<svg width='5em' height='5em'/>",
                             "<svg viewBox='0 0 0 10'/>", "<svg viewBox='0 0 abc'/>",
                             "<svg width='99999999' height='1'/>", "<svg width=\"10\" height=\"10"}) {
        EXPECT_FALSE(SvgDocument::Parse(text)) << text;
    }
    // The root and its size are valid here; the 2,097,152 spaces of padding alone make the text
    // too long to accept.
    EXPECT_FALSE(SvgDocument::Parse("<svg width='1' height='1'>" + std::string(2 << 20, ' ') + "</svg>"));
}

TEST(SvgDocument, ReadsNinePatchBordersWithinTheSprite) {
    const auto doc = SvgDocument::Parse(R"(<svg width="96" height="64" data-nine-patch="24 20 24 10"/>)");
    ASSERT_TRUE(doc && doc->Borders());
    EXPECT_EQ(*doc->Borders(), (NinePatchBorders{24, 20, 24, 10}));
    // Borders wider than the sprite, negative or incomplete are ignored.
    for (const char* text : {R"(<svg width="96" height="64" data-nine-patch="50 0 50 0"/>)",
                             R"(<svg width="96" height="64" data-nine-patch="-1 0 0 0"/>)",
                             R"(<svg width="96" height="64" data-nine-patch="4 4 4"/>)"}) {
        // Bad borders cost only the borders, not the document. In the first text each side is
        // below 96, but 50 + 50 = 100 exceeds the width, so the sum has to be checked.
        const auto other = SvgDocument::Parse(text);
        ASSERT_TRUE(other) << text;
        EXPECT_FALSE(other->Borders()) << text;
    }
}

TEST(SvgDocument, SizedTextSetsTheRootSizeAndFreesTheAspect) {
    const auto doc = SvgDocument::Parse(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="280" viewBox="0 0 20 28"><rect width="3" height="4"/></svg>)");
    ASSERT_TRUE(doc);
    // Parsing the output again shows that it is still a valid document with the new size.
    const auto sized = SvgDocument::Parse(doc->SizedText(50, 90));
    ASSERT_TRUE(sized);
    EXPECT_FLOAT_EQ(sized->Width(), 50);
    EXPECT_FLOAT_EQ(sized->Height(), 90);
    const std::string text = doc->SizedText(50, 90);
    EXPECT_NE(text.find(R"(viewBox="0 0 20 28")"), std::string::npos);
    // The 20 × 28 viewBox has another shape than 50 × 90; without this attribute the drawing would
    // be fitted and centred, not stretched to fill the size.
    EXPECT_NE(text.find(R"(preserveAspectRatio="none")"), std::string::npos);
    EXPECT_NE(text.find(R"(<rect width="3" height="4"/>)"), std::string::npos)
        << "children keep their own sizes";
}

TEST(SvgDocument, SizedTextMakesAViewBoxFromTheNaturalSizeWhenThereIsNone) {
    const auto doc = SvgDocument::Parse(R"(<svg width="30" height="10"/>)");
    ASSERT_TRUE(doc);
    const std::string text = doc->SizedText(60, 20);
    // The viewBox takes the natural 30 × 10, not the requested 60 × 20, so the content doubles in
    // size along with the root.
    EXPECT_NE(text.find(R"(viewBox="0 0 30 10")"), std::string::npos) << text;
    EXPECT_NE(text.find("/>"), std::string::npos) << "a self-closing root stays self-closing";
}

TEST(AttributeOf, MatchesWholeNamesOnly) {
    // The tag sets several traps: a longer name ending in width comes first, the equals sign has
    // spaces round it, the quotes are of both kinds, and one value contains a closing bracket.
    const std::string_view tag = R"(<svg stroke-width="3" width = '5' data-x="a>b")";
    EXPECT_EQ(AttributeOf(tag, "width"), "5");
    EXPECT_EQ(AttributeOf(tag, "stroke-width"), "3");
    EXPECT_FALSE(AttributeOf(tag, "idth"));
    EXPECT_FALSE(AttributeOf(tag, "height"));
}

}  // namespace
}  // namespace zenarch::sdl
