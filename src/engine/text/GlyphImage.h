#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <vector>

namespace zolvane {

/// A picture of one glyph, a byte a pixel, top row first.
struct GlyphImage {
    Vec2Int size;
    /// From the pen to the top left corner, in pixels, y up.
    Vec2 corner;
    std::vector<std::uint8_t> pixels;
};

} // namespace zolvane
