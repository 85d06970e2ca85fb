/*
 * Groups tiles by match key and walks the blocker links upwards from a tile. The walks read the
 * lists that `SetTopBlockers` stored, so those must be up to date first. Lists hold borrowed
 * pointers, and duplicates are found by comparing them.
 */
#include "board/tiles/TileUtils.h"

#include "board/BoardLog.h"

#include <algorithm>

namespace zolvane::TileUtils {

namespace {

/// False if the tile was listed already.
bool AddOnce(TileList& list, TileData* tile) {
    for (const TileData* listed : list)
        if (listed == tile)
            return false;
    list.push_back(tile);
    return true;
}

} // namespace

std::vector<TileList> GroupByMatchKey(const TileList& tiles) {
    std::vector<MatchKey> keys;
    std::vector<TileList> groups;
    for (TileData* tile : tiles) {
        const MatchKey key = MatchCriterion(*tile);
        // `keys` and `groups` run in parallel. A key not found yields `keys.size()`, which is the
        // index of the group added next.
        const size_t index = std::ranges::find(keys, key) - keys.begin();
        if (index == keys.size()) {
            keys.push_back(key);
            groups.emplace_back().reserve(kMatchSize);
        }
        groups[index].push_back(tile);
    }
    return groups;
}

TileList GetTileParentsRecursive(const TileData& tile) {
    if (!tile.AreTopBlockersKnown())
        kBoardLog.Warning("Top Blockers are null");
    TileList parents = tile.TopBlockers();
    // The list is also the queue: blockers appended here are visited later in the same loop.
    // Indexing survives the reallocation that an append can cause, and `AddOnce` keeps a tile
    // reached by two paths from being walked twice.
    for (size_t next = 0; next < parents.size(); ++next)
        for (TileData* blocker : parents[next]->TopBlockers())
            AddOnce(parents, blocker);
    std::ranges::reverse(parents);
    return parents;
}

TileList GetTilesWithParentsRecursive(const TileList& tiles) {
    TileList result;
    result.reserve(2 * tiles.size());
    for (TileData* tile : tiles) {
        for (TileData* parent : GetTileParentsRecursive(*tile))
            AddOnce(result, parent);
        AddOnce(result, tile);
    }
    return result;
}

// Blockers {A, B}, {B, C} and {B} give 2, for the second and third B, and leave A, B, C.
int GetCommonParentsCount(const TileList& tiles, TileList& differentParents) {
    differentParents.clear();
    int shared = 0;
    for (const TileData* tile : tiles)
        for (TileData* blocker : tile->TopBlockers())
            if (!AddOnce(differentParents, blocker))
                ++shared;
    return shared;
}

std::vector<int> IdsOf(const TileList& tiles) {
    std::vector<int> ids(tiles.size());
    std::ranges::transform(tiles, ids.begin(), &TileData::ID);
    return ids;
}

} // namespace zolvane::TileUtils
