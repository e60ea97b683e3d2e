/*
 * Checks how marked-up text is parsed into runs and links, and how a layout sizes, breaks and
 * draws it. The parser tests compare the visible text and the looks of its runs; the layout tests
 * probe points, line counts, sizes and pixels. Rich supplies the style most of them share, aligned
 * to the upper left so that text starts at a known corner.
 */
#include "engine/text/TextLayout.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TextStyle Rich() {
    TextStyle style;
    style.rich = true;
    style.alignment = Alignment::UpperLeft;
    return style;
}

TEST(RichText, BrokenAndForeignTagsStayVisibleOrVanish) {
    // Known tags vanish even when they cross or close nothing, while unknown tags, entities and
    // tags with a bad value stay as written. The last source gives its length, 4, because it holds
    // a zero byte that would otherwise end it; that byte and the invalid 0xFF each become U+FFFD.
    const std::pair<std::string, std::string> cases[] = {
        {"<b>a<i>b</b>c</i><br>d", "abc\nd"},
        {"1 < 2 > 0 <b", "1 < 2 > 0 <b"},
        {"</b></link>stray", "stray"},
        {"<span font='9999'>&amp;</span>", "<span font='9999'>&amp;</span>"},
        {"<color=#12>a<alpha=#GG>b<size=-3>c", "<color=#12>a<alpha=#GG>b<size=-3>c"},
        {"<<b>>", "<>"},
        {std::string("a\xFF\0b", 4), "a\uFFFD\uFFFDb"},
    };
    for (const auto& [source, visible] : cases) EXPECT_EQ(RichText::Parse(source, 40).text, visible) << source;
}

TEST(RichText, AlphaInsideALinkEndsWithTheLink) {
    const RichText text = RichText::Parse("a <link=\"https://example.org/?x=1\"><alpha=#BB>site</link> b", 40);
    // The runs are "a ", "site" and " b". Asserted, since the next lines index into them.
    ASSERT_EQ(text.runs.size(), 3u);
    // 0xBB is 187. The alpha tag is never closed, so the 255 after it comes from the end of the
    // link.
    EXPECT_EQ(text.runs[1].look.alpha, 187);
    EXPECT_EQ(text.runs[2].look.alpha, 255);
    EXPECT_EQ(text.links.at(0).id, "https://example.org/?x=1");
    EXPECT_EQ(text.links.at(0).text, "site");
}

TEST(TextLayout, HostileSizesAndLengthsGiveABoundedBitmap) {
    std::string source;
    // No tag is closed, so the nesting grows to 10000 levels.
    for (int i = 0; i < 5000; ++i) source += "<size=4000000000>W<b>";
    const TextBitmap bitmap = TextLayout(source, Rich(), {600, 400}).Rasterize(2, 0);
    EXPECT_GT(bitmap.width, 0);
    EXPECT_LE(std::max(bitmap.width, bitmap.height), 4096);
}

TEST(TextLayout, FindsTheLinkUnderAPoint) {
    const TextLayout layout("Read\n<link=\"terms\">the terms</link>", Rich(), {600, 400});
    // y runs downwards: 30 is in the first line and 90 in the second, where 590 lies to the right
    // of the text.
    EXPECT_FALSE(layout.LinkAt({30, 30}));
    EXPECT_FALSE(layout.LinkAt({590, 90}));
    ASSERT_TRUE(layout.LinkAt({30, 90}));
    EXPECT_EQ(layout.LinkAt({30, 90})->id, "terms");
}

TEST(TextLayout, AutoSizeShrinksRatherThanBreakingAWord) {
    TextStyle style;
    style.size = 72;
    EXPECT_TRUE(TextLayout("Elternbereich", style, {300, 100}).Overflows());
    style.autoSize = true;
    // The box is high enough for a second line, so a single line shows that shrinking was
    // preferred. The width above 280 shows that it shrank no further than needed.
    const TextLayout fitted("Elternbereich", style, {300, 300});
    EXPECT_FALSE(fitted.Overflows());
    EXPECT_EQ(fitted.LineCount(), 1);
    EXPECT_GT(fitted.Size().x, 280);
}

TEST(TextLayout, PlainVisualOrderLooksLikeRichReadingOrder) {
    TextStyle plain = Rich();
    plain.rich = false;
    const auto pixels = [](const char* text, const TextStyle& style) {
        return TextLayout(text, style, {TextLayout::kUnbounded, 100}).Rasterize(1, 0).pixels;
    };
    // The same letters, stored in opposite orders. Rich text is reordered from right to left,
    // while plain text is drawn as stored.
    const char* reading = "\u05DC\u05D4\u05D5\u05E8\u05D9\u05DD";
    const char* visual = "\u05DD\u05D9\u05E8\u05D5\u05D4\u05DC";
    // Compared inside EXPECT_TRUE so that a failure does not print whole pixel arrays.
    EXPECT_TRUE(pixels(visual, plain) == pixels(reading, Rich()));
    EXPECT_FALSE(pixels(reading, plain) == pixels(reading, Rich()));
}

TEST(TextLayout, CountsOnlyGlyphsThatNoFontHas) {
    EXPECT_EQ(TextLayout("Ελληνικά Русский ไทย हिन्दी 日本語 한국어", {}, {900, 300}).MissingGlyphs(), 0);
    // U+10FFFD is a private-use character, so just the "a" finds a glyph.
    EXPECT_EQ(TextLayout("a\U0010FFFD", {}, {900, 300}).MissingGlyphs(), 1);
}

}  // namespace
}  // namespace engine
