/*
 * Turns a laid-out text into textured quads once, in the constructor, and hands them to a queue
 * whenever the mesh is drawn. Glyphs with a font become distance-field quads cut from the shared
 * atlas, kept apart as letters and rims; the others become sprite quads. The warp comes last,
 * since it moves corners that are already finished. Atlas coordinates and colours are baked into
 * the quads, so a mesh serves only while `IsGoodFor` holds.
 */
#include "engine/text/TextMesh.h"

#include "engine/render/DrawQueue.h"
#include "engine/text/Typesetter.h"

namespace zolvane {
namespace {

// In ems. The outline is a stroke of 9%, the inner half of which lies under the letter.
constexpr float kRimWidth = 0.045f;
constexpr float kDrop = 0.055f;
constexpr float kSpriteHeight = 1.2f;
/// What a quad keeps of the field beyond its shape: half a pixel of the smallest text, for the smooth edge.
constexpr float kSmoothingMargin = 0.05f;

constexpr float kSpread = kFieldSpread / GlyphAtlas::kTexelsPerEm;
// Otherwise the trim in `GlyphQuad` could turn negative for a rim, and its quad would reach past
// the glyph's own bounds in the atlas.
static_assert(kRimWidth + kSmoothingMargin < kSpread);

/// The field's value that far outside a glyph.
constexpr float FieldAt(float distance) {
    // 0.5 on the edge of the shape, falling to 0 at `kSpread` outside it.
    return 0.5f - 0.5f * distance / kSpread;
}

/// No larger than the shape needs, since software rendering pays for every pixel.
Quad GlyphQuad(const GlyphAtlas::Glyph& glyph, float growth, Vec2 origin, float fontSize, const Color& color) {
    const float trim = kSpread - growth - kSmoothingMargin;
    const Rect bounds = Insets::All(trim).Shrink(glyph.bounds);
    // Ems become texture coordinates by the ratio of the two sizes, so the bounds must not be
    // empty.
    const Vec2 uvTrim = (glyph.uvTopRight - glyph.uvBottomLeft) * trim / glyph.bounds.Size();
    return MakeQuad({origin + bounds.min * fontSize, origin + bounds.max * fontSize}, glyph.uvBottomLeft + uvTrim,
                    glyph.uvTopRight - uvTrim, color);
}

Color Faded(const Color& color, float alpha) {
    return color.WithAlpha(color.a * alpha);
}

} // namespace

TextMesh::TextMesh(const TextLayout& layout, const Color& color, const std::optional<Color>& outline,
                   const TextWarp& warp)
    : _atlas(Typesetter::Current().Glyphs()), _atlasGeneration(_atlas.Generation()), _color(color) {
    for (const PlacedGlyph& placed : layout.glyphs) {
        if (placed.glyph->font)
            AddGlyph(placed, layout.fontSize, outline);
        else
            AddSprite(placed, layout.fontSize);
    }
    if (warp)
        Warp(warp);
}

float TextMesh::InlineWidth(const Sprite& sprite) {
    // A sprite of 60 by 40 takes 1.2 * 60 / 40 = 1.8 ems.
    return sprite.size.y > 0 ? kSpriteHeight * sprite.size.x / sprite.size.y : 0;
}

bool TextMesh::IsGoodFor(const Color& color) const {
    return color == _color && _atlasGeneration == _atlas.Generation();
}

void TextMesh::Draw(DrawQueue& queue, const Inherited& inherited, const Mat4& transform) const {
    const auto add = [&](const Inherited& state, const std::vector<Quad>& quads, float growth) {
        if (!quads.empty())
            queue.AddQuads(state, transform,
                           {.texture = &_atlas.GetTexture(), .effect = Effect::DistanceField(FieldAt(growth))}, quads);
    };
    // The rims lie under the letters and would muddy them as they turn translucent, so they fade sooner.
    Inherited rims = inherited;
    // At an inherited alpha of 0.5 and an opaque text, the rims get 0.5 * 0.25 = 0.125 while the
    // letters get 0.5.
    const float opacity = inherited.alpha * _color.a;
    rims.alpha *= opacity * opacity;
    add(rims, _rims, kRimWidth);
    add(inherited, _letters, 0);
    for (const InlineQuad& sprite : _sprites)
        queue.AddQuads(inherited, transform, {.texture = sprite.texture.get()}, {&sprite.quad, 1});
}

void TextMesh::AddGlyph(const PlacedGlyph& placed, float fontSize, const std::optional<Color>& outline) {
    const GlyphAtlas::Glyph glyph = _atlas.Find(*placed.glyph->font, placed.glyph->id);
    if (glyph.bounds.IsEmpty())
        return;
    const std::optional<Color>& tagged = placed.character->color;
    // A tag replaces the text's colour but not its transparency, which still scales the tagged
    // alpha.
    const Color color = tagged ? Faded(*tagged, _color.a) : _color;
    _letters.push_back(GlyphQuad(glyph, 0, placed.origin, fontSize, color));
    // The lowered copy goes in first, so that the rim in place lies over it.
    if (outline)
        for (const float drop : {kDrop * fontSize, 0.0f})
            _rims.push_back(
                GlyphQuad(glyph, kRimWidth, placed.origin - Vec2(0, drop), fontSize, Faded(*outline, color.a)));
}

void TextMesh::AddSprite(const PlacedGlyph& placed, float fontSize) {
    const Sprite sprite = Typesetter::Current().InlineSprite(placed.character->sprite);
    if (!sprite)
        return;
    const Vec2 size = Vec2(placed.glyph->advance, kSpriteHeight) * fontSize;
    // At font size 100 the sprite is 120 high and centred 35 above the baseline, so it spans from
    // -25 to 95.
    const Rect rect = Rect::Centred(placed.origin + Vec2(size.x, kCapitalHeight * fontSize) / 2.0f, size);
    // White leaves the sprite its own colours, and only the text's alpha reaches it.
    _sprites.push_back(
        {sprite.texture, MakeQuad(rect, sprite.uvBottomLeft, sprite.uvTopRight, Faded(kWhite, _color.a))});
}

void TextMesh::Warp(const TextWarp& warp) {
    const auto bend = [&warp](Quad& quad) {
        for (Vertex& vertex : quad)
            vertex.position = warp(vertex.position);
    };
    std::ranges::for_each(_rims, bend);
    std::ranges::for_each(_letters, bend);
    std::ranges::for_each(_sprites, bend, &InlineQuad::quad);
}

} // namespace zolvane
