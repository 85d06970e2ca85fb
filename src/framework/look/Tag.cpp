/*
 * Builds a pill from a plate, an optional glyph and one line of text, and keeps its width fitted
 * to that text. The constructor works out the width that is not text, and each late update adds
 * the text's measured width to it, so a label changed later needs no further call.
 */
#include "framework/look/Tag.h"

#include "framework/look/Pictures.h"

namespace zolvane {
namespace {

// As shares of the height.
constexpr float kTagTextShare = 0.6f;
constexpr float kTagEndShare = 0.36f;
constexpr float kGlyphShare = 0.72f;

constexpr float kIvoryShadowMargin = 8;

} // namespace

Tag::Tag(Node& node, const TagOptions& options) : Component(node) {
    const float height = options.height;
    const bool isIvory = options.look == TagLook::Ivory;
    const Sprite plate = CommonSprite(isIvory ? "pill_label" : "pill_dark");
    const float margin = isIvory ? kIvoryShadowMargin : 0;
    // Scales the plate without its shadow to the tag's height. A plate 144 high with a margin of 8
    // has 128 left, so a height of 64 gives 0.5 and a margin of 4.
    const float scale = height / std::max(plate.size.y - 2 * margin, 1.0f);
    AddBacking(node, plate, margin * scale).borderScale = scale;

    const Color color = isIvory ? palette::kInk : palette::kCream;
    const float glyphSide = options.glyph.empty() ? 0 : height * kGlyphShare;
    if (glyphSide > 0)
        AddGlyph(node.AddChild("Glyph", {height * 0.56f, 0}, {}, Anchors::Left()), options.glyph, {}, glyphSide, color);

    // At a height of 64 the two ends take 46.08, and a glyph as much again. With a `maxWidth` of
    // 400 that leaves the text 307.84.
    _surround = 2 * height * kTagEndShare + glyphSide;
    _label = &AddLabel(node, options.text, {glyphSide / 2, 1}, {options.maxWidth - _surround, height},
                       styles::OneLine(styles::Body(height * kTagTextShare, color)));
}

void Tag::LateUpdate() {
    GetNode().SetWidth(_label->Bounds().Size().x + _surround);
}

Tag& AddTag(Node& parent, Vec2 position, const TagOptions& options) {
    return parent.AddChild("Tag", position, Vec2(options.height)).Add<Tag>(options);
}

} // namespace zolvane
