#pragma once

#include "board/tiles/TileData.h"

#include <compare>
#include <functional>
#include <vector>

namespace zolvane {

/// Tiles match when their keys are equal.
struct MatchKey {
    TileType Type;
    /// 0 for the types that match whatever their value.
    int Value;

    auto operator<=>(const MatchKey&) const = default;
};

namespace TileUtils {

inline MatchKey MatchCriterion(const TileData& tile) {
    return {tile.Type(), tile.IsSpecialType() || tile.IsFeatureType() ? 0 : tile.Value()};
}

/// Groups in the order their keys first occur, each in the order of the list.
std::vector<TileList> GroupByMatchKey(const TileList& tiles);

/// Every tile above this one: found breadth first, then reversed. A tile may come before one that covers it.
TileList GetTileParentsRecursive(const TileData& tile);
/// Each tile after its parents, none of them twice.
TileList GetTilesWithParentsRecursive(const TileList& tiles);
/// How many of the tiles' blockers are also the blocker of an earlier one. Leaves the distinct blockers in
/// `differentParents`.
int GetCommonParentsCount(const TileList& tiles, TileList& differentParents);

std::vector<int> IdsOf(const TileList& tiles);

template <typename Predicate>
TileList Where(const TileList& tiles, Predicate predicate) {
    TileList found;
    for (TileData* tile : tiles)
        if (std::invoke(predicate, *tile))
            found.push_back(tile);
    return found;
}

} // namespace TileUtils

} // namespace zolvane
