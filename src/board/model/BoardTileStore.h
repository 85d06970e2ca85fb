#pragma once

#include "board/tiles/TileData.h"

#include <memory>
#include <vector>

namespace zolvane {

/// Owns a board's tiles at fixed addresses and keeps their top blockers up to date.
///
/// Blockers are asked for after every move of every simulated game, but a move changes only those of the tiles right
/// under it. So the store remembers which cells overlap, and where each tile was at the last update.
class BoardTileStore {
public:
    BoardTileStore() = default;
    /// Each tile's id must be its index.
    explicit BoardTileStore(std::vector<TileData> tiles);
    /// Simulation copies of the tiles, those on the board blocked by each other as the originals are.
    BoardTileStore(const BoardTileStore& source);
    BoardTileStore(BoardTileStore&&) noexcept = default;
    BoardTileStore& operator=(BoardTileStore&&) noexcept = default;

    const TileList& All() const { return _list; }
    std::weak_ptr<void> Lifetime() const { return _tiles; }

    /// Gives every tile on the board its `TopBlockers`.
    void UpdateTopBlockers();

    /// Whether the first cell is on a higher layer and overlaps the second.
    static bool Covers(const Vec3Int& upper, const Vec3Int& lower);
    /// Of the tiles that cover a tile, only those of the nearest layer are its blockers.
    static void KeepLowestLayer(TileList& covering);

private:
    struct Overlaps;

    /// Where a tile was at the last update, and whether its blockers have changed since.
    struct Tracked {
        bool onBoard = false;
        bool stale = true;
    };

    /// False, and the work unfinished, if a tile is no longer on the cell that `_overlaps` knows it by.
    bool MarkStaleTiles();
    void FindBlockers(TileData& tile);

    std::shared_ptr<std::vector<TileData>> _tiles;
    TileList _list;
    /// Shared with copies until one of them moves a tile to another cell.
    std::shared_ptr<const Overlaps> _overlaps;
    std::vector<Tracked> _tracked;
    TileList _scratch;
};

} // namespace zolvane
