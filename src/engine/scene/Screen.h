#pragma once

#include "engine/core/Math.h"

namespace zolvane {

/// The part of the canvas that stays visible in any window. Its origin is the centre, y is up.
inline constexpr float kCanvasWidth = 1080;
inline constexpr float kCanvasHeight = 2340;
inline constexpr float kCanvasUnitsPerWorldUnit = 120;
/// Where the canvas lies in the world. Smaller z is nearer.
inline constexpr float kCanvasWorldZ = 100;

/// The window as the scenes see it. Pixels count from its top left.
struct Screen {
    Vec2 pixels{kCanvasWidth / 2, kCanvasHeight / 2};

    float PixelsPerCanvasUnit() const { return std::min(pixels.x / kCanvasWidth, pixels.y / kCanvasHeight); }
    /// The whole window in canvas units: the canvas, plus whatever lies beside or above and below it.
    Vec2 CanvasSize() const { return pixels / PixelsPerCanvasUnit(); }
};

} // namespace zolvane
