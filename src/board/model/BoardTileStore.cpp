/*
 * Works out which tiles block which, redoing only the part of the board that changed.
 * UpdateTopBlockers compares each tile's place with the one remembered in _cellOfTile and _cells,
 * marks the cells affected by a difference as stale, and then finds new blockers for the tiles on
 * those cells. Which cells overlap comes from a CellOverlaps map, built when there is none or when
 * a tile stands outside it. Copies take over map and memory, so their first update need not start
 * from nothing.
 */
#include "board/model/BoardTileStore.h"

#include <algorithm>
#include <limits>

namespace zolvane {

namespace {

std::vector<TileData> SimulationCopies(const TileList& tiles) {
    std::vector<TileData> copies;
    copies.reserve(tiles.size());
    for (const TileData* tile : tiles)
        copies.emplace_back(*tile);
    return copies;
}

} // namespace

// The pointers in _list stay good because the vector never grows after this, and moving the store
// hands over the vector without moving its elements.
BoardTileStore::BoardTileStore(std::vector<TileData> tiles)
    : _tiles(std::make_shared<std::vector<TileData>>(std::move(tiles))) {
    _list.reserve(_tiles->size());
    for (TileData& tile : *_tiles)
        _list.push_back(&tile);
}

BoardTileStore::BoardTileStore(const BoardTileStore& source) : BoardTileStore(SimulationCopies(source._list)) {
    FollowBlockersOf(source);
}

void BoardTileStore::ResetToCopyOf(const BoardTileStore& source) {
    for (const TileData* original : source._list)
        _list[original->ID()]->ResetToCopyOf(*original);
    // Cleared before FollowBlockersOf, which replaces the cells and may add stale ones of its own.
    _staleCells.clear();
    FollowBlockersOf(source);
}

void BoardTileStore::FollowBlockersOf(const BoardTileStore& source) {
    _overlaps = source._overlaps;
    _cellOfTile = source._cellOfTile;
    _cells = source._cells;
    for (const TileData* original : source._list) {
        if (!original->AreTopBlockersKnown())
            continue;
        if (original->IsOnBoard()) {
            _scratch.clear();
            // The source's blockers are its own tiles, so each is exchanged for the tile with the
            // same id here.
            for (const TileData* blocker : original->TopBlockers())
                _scratch.push_back(_list[blocker->ID()]);
            _list[original->ID()]->SetTopBlockers(_scratch);
        } else if (_overlaps && _cellOfTile[original->ID()] != kNone) {
            // It left since the last update and may be back before the next, without the blockers it had.
            MarkStale(_cellOfTile[original->ID()]);
        }
    }
}

void BoardTileStore::UpdateTopBlockers() {
    // Runs MapCells at most once: the new map is made from the positions of these very tiles, so
    // the next FollowTiles finds every cell.
    while (!_overlaps || !FollowTiles())
        MapCells();
    for (const int cell : _staleCells) {
        _cells[cell].isStale = false;
        if (_cells[cell].tile != kNone)
            FindBlockers(cell);
    }
    _staleCells.clear();
}

void BoardTileStore::MapCells() {
    // Tiles off the board count too, so a tile that returns to its place finds its cell in the
    // map.
    std::vector<Vec3Int> positions(_list.size());
    std::ranges::transform(_list, positions.begin(), &TileData::GridPosition);
    // Copies may still hold the old map, so a new one is made instead of changing it.
    _overlaps = std::make_shared<CellOverlaps>(std::move(positions));
    _cellOfTile.assign(_list.size(), kNone);
    _cells.assign(_overlaps->Count(), {});
    _staleCells.clear();
}

bool BoardTileStore::FollowTiles() {
    const CellOverlaps& overlaps = *_overlaps;
    for (const TileData* tile : _list) {
        int& cell = _cellOfTile[tile->ID()];
        const bool isUnchanged =
            tile->IsOnBoard() ? cell != kNone && overlaps.At(cell).position == tile->GridPosition() : cell == kNone;
        if (isUnchanged)
            continue;

        // After a shuffle, an earlier tile may have moved in already.
        if (cell != kNone && _cells[cell].tile == tile->ID())
            Vacate(cell, *tile);
        cell = kNone;
        if (tile->IsOnBoard()) {
            cell = overlaps.IndexOf(tile->GridPosition()).value_or(kNone);
            // The half-done work does no harm, as MapCells then resets every cell and the stale
            // list.
            if (cell == kNone)
                return false;
            SetOccupant(cell, tile->ID());
        }
    }
    return true;
}

void BoardTileStore::SetOccupant(int cell, int tile) {
    _cells[cell].tile = tile;
    MarkStale(cell);
    for (const int below : _overlaps->At(cell).below)
        MarkStale(below);
}

void BoardTileStore::Vacate(int cell, const TileData& leaving) {
    _cells[cell].tile = kNone;
    MarkStale(cell);
    // Only the tiles that it blocked gain other blockers. Lower down, a nearer tile is still in the way.
    for (const int below : _overlaps->At(cell).below)
        if (const int occupant = _cells[below].tile;
            occupant != kNone && !_cells[below].isStale &&
            std::ranges::find(_list[occupant]->TopBlockers(), &leaving) != _list[occupant]->TopBlockers().end())
            MarkStale(below);
}

void BoardTileStore::MarkStale(int cell) {
    // The flag keeps a cell from being listed twice, however many changes reach it.
    if (!std::exchange(_cells[cell].isStale, true))
        _staleCells.push_back(cell);
}

void BoardTileStore::FindBlockers(int cell) {
    _scratch.clear();
    for (const int above : _overlaps->At(cell).above)
        if (_cells[above].tile != kNone)
            _scratch.push_back(_list[_cells[above].tile]);
    if (_scratch.size() > 1) {
        KeepLowestLayer(_scratch);
        // Hints name tiles in the order of their blockers. Tiles lie in memory in id order.
        std::ranges::sort(_scratch);
    }
    _list[_cells[cell].tile]->SetTopBlockers(_scratch);
}

void BoardTileStore::KeepLowestLayer(TileList& covering) {
    int lowest = std::numeric_limits<int>::max();
    for (const TileData* tile : covering)
        lowest = std::min(lowest, tile->Layer());
    // With covering tiles on layers 2, 2 and 3, the two on layer 2 remain. An empty list stays
    // empty.
    std::erase_if(covering, [&](const TileData* tile) { return tile->Layer() != lowest; });
}

} // namespace zolvane
