/*
 * Checks text on its way from shaping to drawing: line breaks, reading direction, shrinking,
 * clipping, the glyph atlas and distance fields. Some tests shape and lay out a string directly
 * and look at its glyphs, while others put a Text on the canvas and ask for its font size, bounds
 * or clipping. Work that happens on drawing is reached by running a frame first and then drawing
 * the scene into a fresh queue.
 */
#include "engine/text/Text.h"

#include "engine/render/DrawQueue.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Unicode.h"
#include "engine/ui/Inspection.h"
#include "support/InterfaceTest.h"

#include <map>

namespace zolvane {
namespace {

using testing::ElementsAre;

class TextTest : public InterfaceTest {
protected:
    ShapedText Shaped(std::string_view text) {
        return Shape(ParsePlainText(text), Typeface::Interface, typesetter.Fonts(), {});
    }

    /// Top to bottom, each as it is seen from left to right.
    std::vector<std::string> Lines(std::string_view text, float width) {
        const ShapedText shaped = Shaped(text);
        // Glyphs of one line share a key once their own offset, scaled by the size of 50, is taken
        // off. The key is negated because y grows upwards and a map iterates in ascending order.
        // The minScale of 1 rules out shrinking, which would make the factor of 50 wrong.
        std::map<long, std::string> byDepth;
        for (const PlacedGlyph& placed : LayOut(shaped, {.size = 50, .minScale = 1}, {{}, {width, 0}}).glyphs)
            byDepth[-std::lround(placed.origin.y - placed.glyph->offset.y * 50)] +=
                EncodeUtf8({&placed.character->code, 1});
        std::vector<std::string> lines;
        for (const auto& [depth, line] : byDepth)
            lines.push_back(line);
        return lines;
    }

    Text& AddText(std::string text, Vec2 size = {}, const TextStyle& style = {.size = 50}) {
        return canvas.AddChild("Text", {}, size).Add<Text>(std::move(text), style);
    }

    void DrawFrame() {
        RunFrame();
        DrawQueue queue;
        queue.Begin(scene.GetScreen());
        scene.Draw(queue);
    }
};

TEST_F(TextTest, BreaksLinesWhereAReaderWould) {
    // Both spaces at the break vanish.
    EXPECT_THAT(Lines("Your row is  gone.\nOh", 290), ElementsAre("Your row is", "gone.", "Oh"));
    // The exclamation mark must not start a line, so the break moves back and takes "jeu" along.
    EXPECT_THAT(Lines("Quel beau jeu !", 345), ElementsAre("Quel beau", "jeu !"));
    EXPECT_THAT(Lines("mah-jongg", 200), ElementsAre("mah-", "jongg"));
    // A word is split between letters when not even the word alone fits.
    EXPECT_THAT(Lines("abc", 1), ElementsAre("a", "b", "c"));
}

TEST_F(TextTest, ArabicIsJoinedAndRunsFromRightToLeftAroundItsNumbers) {
    // A width of 0 sets no limit, unlike the 1 above. The letters come out reversed but the digits
    // of 12 keep their order.
    EXPECT_THAT(Lines("دور 12 ولد", 0), ElementsAre("دلو 12 رود"));
    // The first line holds what is read first, so it has the beginning of the source.
    EXPECT_THAT(Lines("دور 12 ولد", 150), ElementsAre("12 رود", "دلو"));

    // One letter three times must give initial, medial and final shapes. Comparing both outer
    // glyphs with the middle one works whichever way the glyphs are ordered.
    const auto joined = Shaped("ععع").front().glyphs;
    ASSERT_EQ(joined.size(), 3u);
    EXPECT_NE(joined[0].id, joined[1].id);
    EXPECT_NE(joined[1].id, joined[2].id);

    const TextStyle reading{.align = TextAlign::Reading};
    // The box is 600 wide around its centre, so its edges lie at -300 and 300. Arabic ends at the
    // right one and English starts at the left one.
    EXPECT_FLOAT_EQ(AddText("دور", {600, 100}, reading).Bounds().max.x, 300);
    EXPECT_FLOAT_EQ(AddText("Turn", {600, 100}, reading).Bounds().min.x, -300);
}

TEST_F(TextTest, PairedMarksAreMirroredWhereTheyAreReadFromRightToLeft) {
    const auto glyphOf = [&](std::string_view text, std::size_t character, Typeface typeface) {
        const ShapedText shaped = Shape(ParsePlainText(text), typeface, typesetter.Fonts(), {});
        const auto& glyphs = shaped.front().glyphs;
        // Searched by character, since glyphs need not stand in source order. The index counts
        // characters, not bytes: the closing mark of "«ع»" is 2, though it starts at byte 4.
        const auto found = std::ranges::find(glyphs, character, &ShapedGlyph::character);
        return found == glyphs.end() ? std::uint32_t{0} : found->id;
    };
    struct Case {
        std::string_view text;
        std::size_t character;
        /// The mark whose glyph it should be drawn with.
        std::string_view drawnAs;
    };
    // The first letter sets the direction of the whole text. In "ع (abc)" character 6 is the
    // closing bracket and is mirrored, while "abc (ع)" and "(abc) ع" read from left to right and
    // keep theirs.
    const Case cases[] = {
        {"ع(ع", 1, ")"},     {"«ع»", 0, "»"},     {"«ع»", 2, "«"},
        {"ع (abc)", 6, "("}, {"abc (ع)", 4, "("}, {"(abc) ع", 0, "("},
    };
    for (const Typeface typeface : {Typeface::Interface, Typeface::Brush})
        for (const auto& [text, character, drawnAs] : cases)
            EXPECT_EQ(glyphOf(text, character, typeface), glyphOf(drawnAs, 0, typeface)) << text << " #" << character;
}

TEST_F(TextTest, ShrinksRatherThanSplitAWordAndIsClippedOnlyAtItsSmallest) {
    Text& text = AddText("Einstellungen", {260, 200});
    EXPECT_LT(text.FontSize(), 50);
    // The shrunken word nearly fills the width, between 250 and 260 of 260.
    EXPECT_NEAR(text.Bounds().Size().x, 255, 5);
    EXPECT_FALSE(text.IsClipped());

    text.GetNode().SetSize({100, 40});
    // The font size stops at 30, 0.6 of the 50 asked for, and what still doesn't fit is clipped.
    EXPECT_FLOAT_EQ(text.FontSize(), 30);
    EXPECT_TRUE(text.IsClipped());

    // The preferred size is that of the full font size, even while the text is shrunk.
    text.GetNode().SetSize(text.PreferredSize());
    EXPECT_FLOAT_EQ(text.FontSize(), 50);
}

TEST_F(TextTest, IsClippedWhenNoFontOrSpriteCanShowACharacter) {
    typesetter.SetInlineSprite("ad", {std::make_shared<DynamicTexture>(Vec2Int(1), PixelFormat::Rgba), {}, {}, {2, 1}});
    for (const char* whole :
         {"Œuf à Noël\u202f!", "Привет", "東風", "\u200fمَرْحَبًا 3 (ok)", "\xff", "<sprite name=\"ad\">"})
        EXPECT_FALSE(AddText(whole).IsClipped()) << whole;
    // Clipping also reports characters that can't be shown: one that no font has, and a sprite
    // that was never registered.
    for (const char* lacking : {"a\U00013000", "<sprite name=\"other\">"})
        EXPECT_TRUE(AddText(lacking).IsClipped()) << lacking;
    DrawFrame();
}

TEST_F(TextTest, MissingFontsAreLoggedOnceEach) {
    Typesetter bare("/no/such/folder");
    // Nothing hands the bare typesetter to these texts, so constructing it is enough to put it in
    // use.
    EXPECT_TRUE(AddText("Play").IsClipped());
    EXPECT_TRUE(AddText("Again").IsClipped());
    DrawFrame();
    // Two texts and a drawn frame add no repeats.
    EXPECT_EQ(Logged().size(), 4u);
}

TEST_F(TextTest, IsBentAfreshWhenItChangesAndOnlyThen) {
    Text& text = AddText("ab");
    int corners = 0;
    text.SetWarp([&](Vec2 corner) { return ++corners, corner; });
    DrawFrame();
    text.SetText("ab");
    text.GetNode().SetLocalScale(2);
    DrawFrame();
    // Two glyphs with four corners each. Neither setting the same text again nor scaling the node
    // bends them anew.
    EXPECT_EQ(corners, 8);
    text.SetText("a bc");
    DrawFrame();
    // The space has no corners, so "a bc" adds three glyphs of four.
    EXPECT_EQ(corners, 8 + 12);
}

TEST_F(TextTest, ListsOnlyTextsThatCanBeSeen) {
    AddText("<color=#ff0000>Seen</color>");
    AddText("");
    AddText("Faded").GetNode().Add<CanvasGroup>(0.0f);
    AddText("Away").GetNode().SetAnchoredPosition({900, 0});
    // Overflowing its box doesn't hide a text; it is listed with its flag set.
    AddText("Far too long", {20, 20});
    EXPECT_THAT(ListTexts(input.Scenes()),
                ElementsAre(testing::FieldsAre("Seen", false), testing::FieldsAre("Far too long", true)));
}

TEST_F(TextTest, AFullAtlasStartsAfreshButNeverWithinAFrame) {
    GlyphAtlas atlas({128, 128});
    Font& font = *typesetter.Fonts().FontFor(U'A', Typeface::Interface);
    const auto glyphs = Shaped("ABCDEFGHKMNOPQRSW").front().glyphs;
    for (const ShapedGlyph& glyph : glyphs) {
        // Asking for room in the same frame must not clear the atlas, as glyphs already found in
        // this frame would lose their place. The last letter therefore gets empty bounds.
        atlas.MakeRoom();
        atlas.Find(font, glyph.id);
    }
    EXPECT_EQ(atlas.Generation(), 0);
    EXPECT_TRUE(atlas.Find(font, glyphs.back().id).bounds.IsEmpty());

    RunFrame();
    atlas.MakeRoom();
    EXPECT_EQ(atlas.Generation(), 1);
    EXPECT_FALSE(atlas.Find(font, glyphs.back().id).bounds.IsEmpty());
}

TEST(DistanceFieldTest, MeasuresADiscToATenthOfATexel) {
    constexpr float kRadius = 20.3f;
    GlyphImage disc{.size = {50, 50}, .corner = {-25, 25}};
    const auto radiusAt = [](const GlyphImage& image, int index) {
        // Distance of a texel's centre from the disc's centre. Rows run downwards while y grows
        // upwards, so index 0 lies at (-24.5, 24.5).
        return glm::length(image.corner + Vec2(index % image.size.x, -(index / image.size.x)) + Vec2(0.5f, -0.5f));
    };
    // Coverage fades over one texel across the edge: a centre at exactly 20.3 gets half of 255.
    for (int i = 0; i < 50 * 50; ++i)
        disc.pixels.push_back(static_cast<std::uint8_t>(255 * Clamp01(kRadius - radiusAt(disc, i) + 0.5f)));

    const GlyphImage field = MakeDistanceField(disc);
    for (int i = 0; i < std::ssize(field.pixels); ++i) {
        // The field is coarser than the image, so the radius is divided by the oversampling.
        // Distances are positive inside and end at the spread.
        const float expected =
            std::clamp<float>(kRadius / kFieldOversampling - radiusAt(field, i), -kFieldSpread, kFieldSpread);
        ASSERT_NEAR((field.pixels[i] / 127.5f - 1) * kFieldSpread, expected, 0.1f) << "texel " << i;
    }
}

} // namespace
} // namespace zolvane
