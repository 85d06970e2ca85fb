#pragma once

#include "board/tiles/TileData.h"

#include <cstdint>
#include <span>
#include <vector>

namespace zolvane {

/// Prices each tile on the board by the removals it takes to free it.
///
/// The price is an estimate: a tile far above is counted once for nearly every way down from it, so prices grow
/// exponentially with depth. The stored seeds depend on exactly this estimate.
class RemovalCosts {
public:
    using Cost = std::int64_t;

    /// For the board with these tiles, whose faces must not change while this object is in use. What it keeps from one
    /// update to the next goes by tile id and blocker version, so a copy serves another copy of the same board.
    explicit RemovalCosts(const TileList& tiles);

    /// Numbers the board's match keys from 0 to `KindCount() - 1`.
    int KindOf(const TileData& tile) const { return _entries[tile.ID()].kind; }
    int KindCount() const { return _kindCount; }

    /// Prices the board as it is now, given the tiles that are on it.
    void Update(const TileList& boardTiles);
    /// The tile's price less the unfrozen tiles of its own kind above it, whose removal is not wasted.
    Cost ReducedCost(const TileData& tile) const;

private:
    using Word = std::uint64_t;

    struct Entry {
        Cost cost = 0;
        int kind = 0;
        bool visited = false;
    };

    /// Blocker links that the tile's blockers share. That changes only with their own blockers, which is rarely.
    struct SharedParents {
        bool isKnown = false;
        unsigned version = 0;
        /// Of the blockers, added up. Versions only grow, so the sum changes with any of them.
        std::uint64_t blockersVersions = 0;
        Cost count = 0;
    };

    void Visit(const TileData& tile);
    Cost PriceFromBlockers(const TileData& tile);
    Cost SharedParentsOf(const TileData& tile, std::uint64_t blockersVersions);

    std::vector<Entry> _entries;
    int _kindCount = 0;
    // Sets of tiles as rows of bits, by tile id.
    size_t _rowLength;
    /// A row for each tile: everything above it.
    std::vector<Word> _parents;
    /// A row for each kind: its unfrozen tiles on the board.
    std::vector<Word> _candidates;
    /// By tile id, kept from one update to the next.
    std::vector<SharedParents> _sharedParents;
    TileList _scratch;
};

} // namespace zolvane
