#pragma once

#include "engine/render/Sprite.h"
#include "engine/render/Vertex.h"
#include "engine/text/TextLayout.h"

#include <functional>

namespace zolvane {

class DrawQueue;
class GlyphAtlas;
struct Inherited;

/// Where a corner of a glyph goes, in the space of the text's node.
using TextWarp = std::function<Vec2(Vec2)>;

/// The quads of a laid-out text.
class TextMesh {
public:
    TextMesh(const TextLayout& layout, const Color& color, const std::optional<Color>& outline, const TextWarp& warp);

    /// The width in ems that an inline sprite takes; 0 for no sprite.
    static float InlineWidth(const Sprite& sprite);

    /// Whether it still serves for a text of that colour.
    bool IsGoodFor(const Color& color) const;
    void Draw(DrawQueue& queue, const Inherited& inherited, const Mat4& transform) const;

private:
    struct InlineQuad {
        std::shared_ptr<Texture> texture;
        Quad quad;
    };

    void AddGlyph(const PlacedGlyph& placed, float fontSize, const std::optional<Color>& outline);
    void AddSprite(const PlacedGlyph& placed, float fontSize);
    void Warp(const TextWarp& warp);

    GlyphAtlas& _atlas;
    int _atlasGeneration;
    Color _color;
    /// All rims are drawn before all letters, so that none cuts into its neighbour.
    std::vector<Quad> _rims;
    std::vector<Quad> _letters;
    std::vector<InlineQuad> _sprites;
};

} // namespace zolvane
