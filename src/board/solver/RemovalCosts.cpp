/*
 * Estimates how many removals free each tile, working from the top of the pile down. An update
 * clears the prices and bit rows, then walks the blocker links depth first, so that a tile is
 * priced after the tiles that cover it. The reduced cost then intersects two of those rows to find
 * tiles of the same kind above. Only the kinds and the shared-parent counts outlive an update.
 */
#include "board/solver/RemovalCosts.h"

#include "board/tiles/TileUtils.h"

#include <algorithm>
#include <bit>

namespace zolvane {

namespace {

constexpr size_t kWordBits = 64;
/// Far beyond any playable board, and low enough that sums of prices cannot overflow on an absurd one.
constexpr RemovalCosts::Cost kMaxCost = RemovalCosts::Cost{1} << 56;

// Tile 70 sets bit 6 of word 1.
void AddToRow(std::uint64_t* row, size_t id) {
    row[id / kWordBits] |= std::uint64_t{1} << id % kWordBits;
}

} // namespace

// Tile ids serve as indices throughout, so they must run from 0 to one less than the number of
// tiles. A row for 100 tiles takes two words.
RemovalCosts::RemovalCosts(const TileList& tiles)
    : _entries(tiles.size()), _rowLength(tiles.size() / kWordBits + 1), _parents(tiles.size() * _rowLength),
      _sharedParents(tiles.size()) {
    for (const TileList& group : TileUtils::GroupByMatchKey(tiles)) {
        for (const TileData* tile : group)
            _entries[tile->ID()].kind = _kindCount;
        ++_kindCount;
    }
    _candidates.resize(_kindCount * _rowLength);
}

void RemovalCosts::Update(const TileList& boardTiles) {
    // The kind is carried over because it is assigned only in the constructor.
    for (Entry& entry : _entries)
        entry = {.kind = entry.kind};
    std::ranges::fill(_parents, 0);
    std::ranges::fill(_candidates, 0);

    for (const TileData* tile : boardTiles) {
        if (!tile->IsFrozen())
            AddToRow(&_candidates[KindOf(*tile) * _rowLength], tile->ID());
        // The tutorial makes covered tiles interactable. Those are priced first, before what covers them has a price.
        if (tile->IsInteractable() && !tile->TopBlockers().empty())
            _entries[tile->ID()].cost = PriceFromBlockers(*tile);
    }
    // A tile without blockers needs no visit: its price of 0 and its empty row are already right.
    for (const TileData* tile : boardTiles)
        if (!tile->TopBlockers().empty() && !_entries[tile->ID()].visited)
            Visit(*tile);
}

void RemovalCosts::Visit(const TileData& tile) {
    _entries[tile.ID()].visited = true;
    const size_t length = _rowLength;
    Word* parents = &_parents[tile.ID() * length];
    for (const TileData* blocker : tile.TopBlockers()) {
        AddToRow(parents, blocker->ID());
        if (blocker->TopBlockers().empty())
            continue;
        // The blocker's row and price must be finished before this tile reads them. Tiles reached
        // over several paths are worked out once.
        if (!_entries[blocker->ID()].visited)
            Visit(*blocker);
        const Word* inherited = &_parents[blocker->ID() * length];
        for (size_t word = 0; word < length; ++word)
            parents[word] |= inherited[word];
    }
    // Interactable tiles keep the price that the update gave them, and tiles off the board stay at
    // 0.
    if (tile.IsOnBoard() && !tile.IsInteractable())
        _entries[tile.ID()].cost = PriceFromBlockers(tile);
}

// Each blocker adds its own price and 1 for its own removal. Two blockers under one free tile cost
// 1 each, so the sum is (1 + 1) + (1 + 1) = 4; a shared count of 1 brings it down to 3.
RemovalCosts::Cost RemovalCosts::PriceFromBlockers(const TileData& tile) {
    const TileList& blockers = tile.TopBlockers();
    Cost cost = 0;
    int coveredBlockers = 0;
    std::uint64_t blockersVersions = 0;
    for (const TileData* blocker : blockers) {
        cost += _entries[blocker->ID()].cost + 1;
        coveredBlockers += blocker->TopBlockers().empty() ? 0 : 1;
        blockersVersions += blocker->TopBlockersVersion();
    }
    // It takes two to share a parent.
    if (coveredBlockers > 1)
        cost -= SharedParentsOf(tile, blockersVersions);
    return std::min(cost, kMaxCost);
}

RemovalCosts::Cost RemovalCosts::SharedParentsOf(const TileData& tile, std::uint64_t blockersVersions) {
    // This is the hottest spot of a play-out, and a move changes the answer only for the few tiles just below it.
    SharedParents& known = _sharedParents[tile.ID()];
    // The tile's own version covers a change in its blockers, and the sum covers a change in what
    // lies on them.
    if (!known.isKnown || known.version != tile.TopBlockersVersion() || known.blockersVersions != blockersVersions)
        known = {.isKnown = true,
                 .version = tile.TopBlockersVersion(),
                 .blockersVersions = blockersVersions,
                 .count = TileUtils::GetCommonParentsCount(tile.TopBlockers(), _scratch)};
    return known.count;
}

// Both rows use the same bit for a tile, so the common bits are the tiles to deduct. A price of 5
// with two such tiles above becomes 3.
RemovalCosts::Cost RemovalCosts::ReducedCost(const TileData& tile) const {
    const Word* parents = &_parents[tile.ID() * _rowLength];
    const Word* ownKind = &_candidates[KindOf(tile) * _rowLength];
    Cost cost = _entries[tile.ID()].cost;
    for (size_t word = 0; word < _rowLength; ++word)
        if (const Word both = parents[word] & ownKind[word])
            cost -= std::popcount(both);
    return cost;
}

} // namespace zolvane
