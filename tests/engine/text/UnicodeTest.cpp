/*
 * Checks letter case by language and the parsing of rich text, which is compared as plain text or
 * as coloured runs.
 */
#include "engine/text/Unicode.h"

#include "engine/text/RichText.h"

#include <gtest/gtest.h>

namespace zolvane {
namespace {

TEST(UnicodeTest, CaseFollowsTheLanguage) {
    EXPECT_EQ(ToUpperCase("Straße élan"), "STRASSE ÉLAN");
    // Turkish pairs i with İ and ı with I. A tag with a region, such as tr-TR, counts as well.
    EXPECT_EQ(ToUpperCase("iyi", "tr"), "İYİ");
    EXPECT_EQ(ToLowerCase("ILIK", "tr-TR"), "ılık");
    EXPECT_EQ(ToTitleCase("don't STOP été"), "Don't Stop Été");
    EXPECT_EQ(CapitalizeFirst("été à Paris"), "Été à Paris");
    EXPECT_EQ(CapitalizeFirst("3 tiles"), "3 tiles");
    EXPECT_EQ(CapitalizeFirst(""), "");
}

TEST(RichTextTest, OnlyWellFormedTagsAreObeyed) {
    // A stray closing tag vanishes, but malformed tags stay as text. The cut-off sequence at the
    // end becomes one replacement character, not two.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"+2 <sprite name=\"ad\">", "+2 [ad]"},
        {"a<br>b\r\n\tc", "a\nb\n c"},
        {"</color>a < b <color=#ff0000>c > d", "a < b c > d"},
        {"<color=#ff00zz><color=#f00><sprite name=\"><b", "<color=#ff00zz><color=#f00><sprite name=\"><b"},
        {"a\xff<br>\xe2\x82", "a\uFFFD\n\uFFFD"},
    };
    for (const auto& [source, shown] : cases)
        EXPECT_EQ(WithoutTags(ParseRichText(source)), shown);
}

TEST(RichTextTest, ColoursNest) {
    // Eight digits include alpha, so b is green with alpha 0. Closing it returns to red, and d has
    // no colour.
    const RichText text = ParseRichText("<color=#ff0000>a<color=#00ff0000>b</color>c</color>d");
    ASSERT_EQ(text.size(), 4u);
    EXPECT_EQ(text[1].color, Color::Hex(0x00ff00, 0));
    EXPECT_EQ(text[2].color, Color::Hex(0xff0000));
    EXPECT_FALSE(text[3].color);
}

} // namespace
} // namespace zolvane
