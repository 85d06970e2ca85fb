#pragma once

#include "engine/core/Math.h"

namespace zolvane {

/// Where a tile's soft shadow lies, relative to the tile, and how far it is stretched.
struct TileShadow {
    Vec3 ShadowPosition;
    Vec2 ShadowSize;
};

} // namespace zolvane
