/*
 * Packs distance fields onto shelves of one texture and remembers where each glyph went. A lookup
 * rasterises and uploads only on a miss; emptying the atlas forgets the places and raises the
 * generation.
 */
#include "engine/text/GlyphAtlas.h"

#include "engine/core/Clock.h"

#include <utility>

namespace zolvane {
namespace {

/// The rest is kept for the glyphs that one frame may add.
constexpr float kNearlyFull = 0.85f;

} // namespace

GlyphAtlas::Glyph GlyphAtlas::Find(Font& font, std::uint32_t id) {
    // A glyph that is blank or found no room keeps its empty entry, so it is not rasterised again
    // at every lookup.
    const auto [entry, isNew] = _glyphs.try_emplace({&font, id});
    if (isNew)
        entry->second = Add(MakeDistanceField(font.Rasterise(id)));
    return entry->second;
}

void GlyphAtlas::MakeRoom() {
    const std::int64_t frame = Clock::Current().FrameCount();
    // The exchange comes first so that the frame is noted even when nothing is cleared.
    if (std::exchange(_lastUsedFrame, frame) == frame || _shelfBottom < kNearlyFull * _size.y)
        return;
    // The old texels can stay: a glyph is never sampled beyond its own margin.
    _glyphs.clear();
    _next = {};
    _shelfBottom = 0;
    ++_generation;
}

DynamicTexture& GlyphAtlas::GetTexture() {
    if (!_texture)
        _texture = std::make_unique<DynamicTexture>(_size, PixelFormat::Red);
    return *_texture;
}

GlyphAtlas::Glyph GlyphAtlas::Add(const GlyphImage& field) {
    if (field.pixels.empty() || field.size.x > _size.x)
        return {};
    if (_next.x + field.size.x > _size.x)
        _next = {0, _shelfBottom};
    _shelfBottom = std::max(_shelfBottom, _next.y + field.size.y);
    // `_shelfBottom` stays past the end, so later glyphs are turned away too until `MakeRoom`
    // resets it.
    if (_shelfBottom > _size.y)
        return {};

    GetTexture().Write(_next, field.size, field.pixels);
    const Vec2 size = field.size;
    const Vec2 place = _next;
    _next.x += field.size.x;
    // The corner is the top left with y up, so the bottom lies a height below it.
    const Vec2 bottomLeft = field.corner - Vec2(0, size.y);
    return {.bounds = {bottomLeft / kTexelsPerEm, (bottomLeft + size) / kTexelsPerEm},
            .uvBottomLeft = (place + Vec2(0, size.y)) / Vec2(_size),
            .uvTopRight = (place + Vec2(size.x, 0)) / Vec2(_size)};
}

} // namespace zolvane
