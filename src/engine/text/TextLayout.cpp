#include "engine/text/TextLayout.h"

#include "engine/text/LineBreaks.h"

#include <limits>
#include <numeric>

namespace zolvane {
namespace {

constexpr float kUnlimited = std::numeric_limits<float>::infinity();
constexpr float kShrinkStep = 0.02f;
/// In canvas units. A box that was fitted to its text must hold it despite rounding.
constexpr float kTolerance = 0.01f;

/// A range of a paragraph's characters.
struct Line {
    const ShapedParagraph* paragraph;
    std::size_t begin;
    std::size_t end;

    float Width() const {
        const float* advances = paragraph->advances.data();
        return std::accumulate(advances + begin, advances + end, 0.0f);
    }
};

/// The text broken for one width. Lengths are in ems.
struct Block {
    std::vector<Line> lines;
    float width = 0;
    bool splitsWord = false;

    void Add(const Line& line) {
        lines.push_back(line);
        width = std::max(width, line.Width());
    }
};

bool IsSpace(const ShapedParagraph& paragraph, std::size_t index) {
    return paragraph.characters[index].code == U' ';
}

const std::vector<bool>& BreaksOf(const ShapedParagraph& paragraph) {
    if (paragraph.breaks.empty()) {
        std::u32string codes;
        for (const RichCharacter& character : paragraph.characters)
            codes += character.code;
        paragraph.breaks = FindLineBreaks(codes);
    }
    return paragraph.breaks;
}

/// The first character from `begin` on that has no room on the line. Spaces hang over its end, and a character
/// without a width of its own stays with the one before it.
std::size_t FirstOverflowing(const ShapedParagraph& paragraph, std::size_t begin, float maxWidth) {
    float width = 0;
    for (std::size_t i = begin; i < paragraph.advances.size(); ++i) {
        width += paragraph.advances[i];
        if (width > maxWidth && i > begin && paragraph.advances[i] > 0 && !IsSpace(paragraph, i))
            return i;
    }
    return paragraph.advances.size();
}

void BreakParagraph(const ShapedParagraph& paragraph, float maxWidth, Block& block) {
    const std::size_t length = paragraph.characters.size();
    std::size_t begin = 0;
    for (std::size_t limit; (limit = FirstOverflowing(paragraph, begin, maxWidth)) < length;) {
        std::size_t next = limit;
        while (next > begin && !BreaksOf(paragraph)[next])
            --next;
        if (next == begin) {
            next = limit;
            block.splitsWord = true;
        }
        std::size_t end = next;
        while (end > begin && IsSpace(paragraph, end - 1))
            --end;
        block.Add({&paragraph, begin, end});
        begin = next;
    }
    block.Add({&paragraph, begin, length});
}

Block BreakText(const ShapedText& text, float maxWidth) {
    Block block;
    for (const ShapedParagraph& paragraph : text)
        BreakParagraph(paragraph, maxWidth, block);
    return block;
}

/// The spacing above the first line and below the last is empty, so it may stick out of the box.
bool Fits(const Block& block, const TextStyle& style, Vec2 roomInEms) {
    const float height = static_cast<float>(block.lines.size() - 1) * style.lineSpacing + 1;
    return block.width <= roomInEms.x && height <= roomInEms.y;
}

/// How much of the spare width goes to the left of a line.
float ShareOnLeft(TextAlign align, bool isRightToLeft) {
    if (align == TextAlign::Centre)
        return 0.5f;
    return align == TextAlign::Right || (align == TextAlign::Reading && isRightToLeft) ? 1 : 0;
}

float ShareAbove(VerticalAlign align) {
    if (align == VerticalAlign::Middle)
        return 0.5f;
    return align == VerticalAlign::Bottom ? 1 : 0;
}

/// Any range of a paragraph keeps the order that its glyphs have in the whole, so a line needs no shaping of its own.
void PlaceLine(const Line& line, Vec2 pen, TextLayout& layout) {
    for (const ShapedGlyph& glyph : line.paragraph->glyphs) {
        if (glyph.character < line.begin || glyph.character >= line.end)
            continue;
        layout.glyphs.push_back(
            {&glyph, &line.paragraph->characters[glyph.character], pen + glyph.offset * layout.fontSize});
        pen.x += glyph.advance * layout.fontSize;
    }
}

void Place(const Block& block, const TextStyle& style, const Rect& box, TextLayout& layout) {
    const float lineHeight = style.lineSpacing * layout.fontSize;
    const float height = lineHeight * static_cast<float>(block.lines.size());
    const float top = box.max.y - (box.Size().y - height) * ShareAbove(style.verticalAlign);
    layout.bounds = {{kUnlimited, top - height}, {-kUnlimited, top}};

    float baseline = top - (lineHeight + kCapitalHeight * layout.fontSize) / 2;
    for (const Line& line : block.lines) {
        const float width = line.Width() * layout.fontSize;
        const float left = box.min.x + (box.Size().x - width) * ShareOnLeft(style.align, line.paragraph->isRightToLeft);
        PlaceLine(line, {left, baseline}, layout);
        layout.bounds.min.x = std::min(layout.bounds.min.x, left);
        layout.bounds.max.x = std::max(layout.bounds.max.x, left + width);
        layout.end = {line.paragraph->isRightToLeft ? left : left + width, top - height + lineHeight / 2};
        baseline -= lineHeight;
    }
}

float Limit(float length) {
    return length > 0 ? length + kTolerance : kUnlimited;
}

} // namespace

TextLayout LayOut(const ShapedText& text, const TextStyle& style, const Rect& box) {
    if (text.empty() || !(style.size > 0)) {
        const float spare = box.Size().y - style.lineSpacing * style.size;
        const Vec2 start = box.At({ShareOnLeft(style.align, false), 0.5f});
        return {.bounds = Rect::Centred(start, {}),
                .end = start + Vec2(0, spare * (0.5f - ShareAbove(style.verticalAlign)))};
    }
    const Vec2 room(Limit(box.Size().x), Limit(box.Size().y));
    const float minScale = std::clamp(style.minScale, kShrinkStep, 1.0f);
    TextLayout layout;
    for (float scale = 1;; scale = std::max(scale - kShrinkStep, minScale)) {
        layout.fontSize = style.size * scale;
        const Vec2 roomInEms = room / layout.fontSize;
        const Block block = BreakText(text, style.wrap ? roomInEms.x : kUnlimited);
        layout.overflows = !Fits(block, style, roomInEms);
        // A word is split only when shrinking cannot save it.
        if ((!layout.overflows && !block.splitsWord) || scale <= minScale) {
            Place(block, style, box, layout);
            return layout;
        }
    }
}

} // namespace zolvane
