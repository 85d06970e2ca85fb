#pragma once

#include "board/levels/LevelData.h"
#include "board/model/BoardData.h"

#include <optional>
#include <vector>

namespace zolvane {

/// Gives the tiles of a freshly dealt dynamic level their effects. A pass that runs out of room places fewer than it
/// was asked for.
class EffectPasses {
public:
    /// The board's blockers must be up to date.
    EffectPasses(BoardData& board, const LevelData& level);

    void InitializeEffectTiles();

    /// The first weight is that of `maxLayer`, the next that of the layer below, and so on down to layer 1.
    static std::optional<int> GetLayerByProbability(const std::vector<int>& weights, int maxLayer);

private:
    void PlaceFrozenTiles();
    void PlaceMemoryTiles();
    void PlaceTargets();
    void PlaceFireworks();
    void PlaceFloatingItems();

    TileList PickMemoryPair(const TileList& candidates) const;
    /// One of the tiles on `layer`, then two that match it and share the highest possible layer up to `topLayer`.
    TileList FindTriple(const TileList& tiles, int layer, int topLayer) const;
    int AnyLayerByProbability(const std::vector<int>& weights) const;
    /// The tiles on the board that have no effect yet, in a random order.
    TileList PlainTiles() const;
    /// Counts come from remote records, and a pass may not run for longer than the board can be worth.
    int Bounded(int count) const;

    BoardData& _board;
    const LevelData& _level;
    int _maxLayer;
};

} // namespace zolvane
