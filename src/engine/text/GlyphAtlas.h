#pragma once

#include "engine/render/DynamicTexture.h"
#include "engine/text/DistanceField.h"
#include "engine/text/Font.h"

#include <map>
#include <memory>

namespace zolvane {

/// The distance fields of the glyphs in use, on one texture of a fixed size. One field serves a glyph at every size
/// and scale, with or without an outline.
class GlyphAtlas {
public:
    static constexpr float kTexelsPerEm = float{Font::kPixelsPerEm} / kFieldOversampling;

    struct Glyph {
        /// From the pen, in ems. Empty for a glyph that draws nothing.
        Rect bounds;
        Vec2 uvBottomLeft;
        Vec2 uvTopRight;
    };

    /// The default holds several hundred glyphs, far more than one screen shows.
    explicit GlyphAtlas(Vec2Int size = {1024, 1536}) : _size(size) {}

    /// Adds the glyph if it is new. One that finds no room draws nothing until the next generation.
    Glyph Find(Font& font, std::uint32_t id);

    /// Before each use. An atlas that is nearly full starts afresh, but only at its first use in a frame, when nothing
    /// waits to be drawn from it.
    void MakeRoom();
    /// Glyphs found in an earlier generation are gone.
    int Generation() const { return _generation; }

    DynamicTexture& GetTexture();

private:
    Glyph Add(const GlyphImage& field);

    Vec2Int _size;
    std::unique_ptr<DynamicTexture> _texture;
    std::map<std::pair<const Font*, std::uint32_t>, Glyph> _glyphs;
    /// Glyphs go on shelves from the top left; this is the next free place on the last shelf.
    Vec2Int _next;
    int _shelfBottom = 0;
    int _generation = 0;
    std::int64_t _lastUsedFrame = -1;
};

} // namespace zolvane
