#pragma once

#include "board/model/BoardData.h"
#include "gameplay/board/BoardManager.h"

#include <algorithm>

// What the bomb and the firework both need to put a triple together.

namespace zolvane {

/// Those of the tiles, other than this one, that match it and carry no ice.
inline TileList UnfrozenPartners(const TileList& tiles, const TileData& tile) {
    return TileUtils::Where(
        tiles, [&tile](const TileData& other) { return !other.IsFrozen() && BoardManager::IsMatchable(other, tile); });
}

/// Appends the candidates that it lacks, in their order, until it has that many.
inline void FillUp(TileList& tiles, const TileList& candidates, int count = kMatchSize) {
    for (TileData* candidate : candidates)
        if (std::ssize(tiles) < count && std::ranges::count(tiles, candidate) == 0)
            tiles.push_back(candidate);
}

} // namespace zolvane
