#include "board/generation/BoardShuffler.h"

#include "board/random/Chance.h"

#include <algorithm>
#include <functional>

namespace zolvane::BoardShuffler {

using TileUtils::Where;

namespace {

/// Adventures keep their objectives above this layer, and shuffle it apart from the rest.
constexpr int kDividingLayer = 1;

bool IsOnDividingLayer(const TileData& tile) {
    return tile.Layer() == kDividingLayer;
}

void SwapCells(TileData& first, TileData& second) {
    const Vec3Int cell = first.GridPosition();
    first.SetPositionOnLayer(second.GridPosition());
    second.SetPositionOnLayer(cell);
}

/// Every pick starts from the fresh generator, which is cheaper to copy than to seed again.
template <typename T>
const T& PickAfresh(const std::vector<T>& items, Chance fresh) {
    return items[fresh.Index(items.size())];
}

/// Trades two tiles of each triple on the dividing layer for two of a triple elsewhere. False if there are none.
bool SplitTriples(const TileList& candidates, int seed) {
    const auto upper = GetLayerTriples(Where(candidates, IsOnDividingLayer));
    const auto lower = GetLayerTriples(Where(candidates, std::not_fn(IsOnDividingLayer)));
    if (upper.empty() || lower.empty())
        return false;
    const Chance fresh(seed);
    for (const TileList& triple : upper) {
        const TileList& partner = PickAfresh(lower, fresh);
        SwapCells(*triple[0], *partner[0]);
        SwapCells(*triple[1], *partner[1]);
    }
    return true;
}

} // namespace

void ShuffleBoard(BoardData& board, int seed, const std::vector<int>& skipTileIds) {
    const TileList candidates = Where(board.BoardTiles(), [&](const TileData& tile) {
        return !tile.IsFrozen() && std::ranges::find(skipTileIds, tile.ID()) == skipTileIds.end();
    });
    if (board.IsAdventureGame() || board.IsAdventureBucket()) {
        const bool split = SplitTriples(candidates, seed);
        ShuffleTiles(Where(candidates, IsOnDividingLayer), seed);
        ShuffleTiles(Where(candidates, std::not_fn(IsOnDividingLayer)), seed);
        if (split)
            return;
    }
    ShuffleTiles(candidates, seed);
}

void ShuffleTiles(const TileList& tiles, int seed) {
    const Chance fresh(seed);
    for (TileData* tile : tiles)
        SwapCells(*tile, *PickAfresh(tiles, fresh));
}

std::vector<TileList> GetLayerTriples(const TileList& layerTiles) {
    std::vector<TileList> triples;
    for (const TileList& group : TileUtils::GroupByMatchKey(layerTiles))
        for (auto first = group.begin(); group.end() - first >= kMatchSize; first += kMatchSize)
            triples.emplace_back(first, first + kMatchSize);
    return triples;
}

} // namespace zolvane::BoardShuffler
