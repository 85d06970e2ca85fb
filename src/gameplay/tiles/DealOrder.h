#pragma once

#include "board/tiles/TileData.h"

#include <tuple>

namespace zolvane {

enum class DealSide { Top, Right, Left, Bottom };

/// The board's two diagonals decide where a tile comes in from. One that lies on a diagonal counts as below it.
inline DealSide DealSideOf(Vec3Int cell, Vec2 gridSize) {
    const Vec2 tiles = Vec2(cell) / 2.0f;
    const float rise = tiles.x * gridSize.y / gridSize.x;
    const bool aboveFalling = tiles.y > gridSize.y - rise;
    const bool aboveRising = tiles.y > rise;
    if (aboveFalling)
        return aboveRising ? DealSide::Top : DealSide::Right;
    return aboveRising ? DealSide::Left : DealSide::Bottom;
}

/// Layer by layer from the bottom, each as a page is read.
inline TileList InDealOrder(TileList tiles) {
    std::ranges::sort(tiles, {}, [](const TileData* tile) { return std::tuple(tile->Layer(), -tile->Y(), tile->X()); });
    return tiles;
}

} // namespace zolvane
