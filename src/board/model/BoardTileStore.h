#pragma once

#include "board/model/CellOverlaps.h"
#include "board/tiles/TileData.h"

#include <memory>
#include <vector>

namespace zolvane {

/// Owns a board's tiles at fixed addresses and keeps their top blockers up to date.
///
/// Blockers are asked for after every move of every simulated game, but a move changes only those of the tiles under
/// it. So the store remembers where each tile was at the last update, and looks again only below what has changed.
class BoardTileStore {
public:
    BoardTileStore() = default;
    /// Each tile's id must be its index, and no two may share a cell.
    explicit BoardTileStore(std::vector<TileData> tiles);
    /// Simulation copies of the tiles, those on the board blocked by each other as the originals are.
    BoardTileStore(const BoardTileStore& source);
    BoardTileStore(BoardTileStore&&) noexcept = default;
    BoardTileStore& operator=(BoardTileStore&&) noexcept = default;
    /// Makes these tiles such copies of the source's again, in place and without allocating. Both must hold the tiles
    /// of one board, and these must have no listeners.
    void ResetToCopyOf(const BoardTileStore& source);

    const TileList& All() const { return _list; }
    std::weak_ptr<void> Lifetime() const { return _tiles; }

    /// Gives every tile on the board its `TopBlockers`.
    void UpdateTopBlockers();

    /// Of the tiles that cover a tile, only those of the nearest layer are its blockers.
    static void KeepLowestLayer(TileList& covering);

private:
    static constexpr int kNone = -1;

    struct Occupancy {
        int tile = kNone;
        bool isStale = false;
    };

    /// Takes over the source's cell map and, in these tiles, its blockers.
    void FollowBlockersOf(const BoardTileStore& source);
    void MapCells();
    /// False, with the work unfinished, if a tile stands on a cell that the map lacks.
    bool FollowTiles();
    void SetOccupant(int cell, int tile);
    void Vacate(int cell, const TileData& leaving);
    void MarkStale(int cell);
    void FindBlockers(int cell);

    std::shared_ptr<std::vector<TileData>> _tiles;
    TileList _list;

    /// Shared with copies.
    std::shared_ptr<const CellOverlaps> _overlaps;
    // The board at the last update, by tile id and by cell index.
    std::vector<int> _cellOfTile;
    std::vector<Occupancy> _cells;
    std::vector<int> _staleCells;
    TileList _scratch;
};

} // namespace zolvane
