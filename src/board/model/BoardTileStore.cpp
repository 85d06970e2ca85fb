#include "board/model/BoardTileStore.h"

namespace zolvane {

namespace {

/// A list of tile ids for each tile, packed into one array.
class IdLists {
public:
    /// From (tile, member of its list) pairs. Each list keeps the order of its pairs.
    IdLists(size_t tileCount, const std::vector<std::pair<int, int>>& pairs)
        : _starts(tileCount + 2), _ids(pairs.size()) {
        for (const auto& [tile, member] : pairs)
            ++_starts[tile + 2];
        for (size_t i = 2; i < _starts.size(); ++i)
            _starts[i] += _starts[i - 1];
        for (const auto& [tile, member] : pairs)
            _ids[_starts[tile + 1]++] = member;
    }

    std::span<const int> Of(int tile) const { return {_ids.begin() + _starts[tile], _ids.begin() + _starts[tile + 1]}; }

private:
    std::vector<int> _starts;
    std::vector<int> _ids;
};

std::vector<TileData> SimulationCopies(const TileList& tiles) {
    std::vector<TileData> copies;
    copies.reserve(tiles.size());
    for (const TileData* tile : tiles)
        copies.emplace_back(*tile);
    return copies;
}

} // namespace

struct BoardTileStore::Overlaps {
    std::vector<Vec3Int> cells;
    IdLists above;
    IdLists below;

    static Overlaps Of(const TileList& tiles) {
        std::vector<Vec3Int> cells(tiles.size());
        std::ranges::transform(tiles, cells.begin(), &TileData::GridPosition);

        std::vector<std::pair<int, int>> upwards;
        std::vector<std::pair<int, int>> downwards;
        const int count = static_cast<int>(cells.size());
        for (int lower = 0; lower < count; ++lower)
            for (int upper = 0; upper < count; ++upper)
                if (Covers(cells[upper], cells[lower])) {
                    upwards.emplace_back(lower, upper);
                    downwards.emplace_back(upper, lower);
                }
        return {std::move(cells), IdLists(count, upwards), IdLists(count, downwards)};
    }
};

BoardTileStore::BoardTileStore(std::vector<TileData> tiles)
    : _tiles(std::make_shared<std::vector<TileData>>(std::move(tiles))) {
    _list.reserve(_tiles->size());
    for (TileData& tile : *_tiles)
        _list.push_back(&tile);
}

BoardTileStore::BoardTileStore(const BoardTileStore& source) : BoardTileStore(SimulationCopies(source._list)) {
    _overlaps = source._overlaps;
    _tracked = source._tracked;
    for (const TileData* original : source._list) {
        if (original->IsOnBoard() && original->AreTopBlockersKnown()) {
            _scratch.clear();
            for (const TileData* blocker : original->TopBlockers())
                _scratch.push_back(_list[blocker->ID()]);
            _list[original->ID()]->SetTopBlockers(_scratch);
        } else if (_overlaps) {
            _tracked[original->ID()].stale = true;
        }
    }
}

void BoardTileStore::UpdateTopBlockers() {
    if (!_overlaps || !MarkStaleTiles()) {
        _overlaps = std::make_shared<Overlaps>(Overlaps::Of(_list));
        _tracked.assign(_list.size(), {});
        MarkStaleTiles();
    }
    for (size_t id = 0; id < _tracked.size(); ++id)
        if (_tracked[id].stale && _tracked[id].onBoard)
            FindBlockers(*_list[id]);
}

bool BoardTileStore::MarkStaleTiles() {
    const Vec3Int* knownCell = _overlaps->cells.data();
    for (const TileData* tile : _list) {
        if (tile->IsOnBoard() && tile->GridPosition() != knownCell[tile->ID()])
            return false;
        Tracked& tracked = _tracked[tile->ID()];
        if (tracked.onBoard == tile->IsOnBoard())
            continue;
        tracked = {.onBoard = tile->IsOnBoard(), .stale = true};
        for (const int below : _overlaps->below.Of(tile->ID()))
            _tracked[below].stale = true;
    }
    return true;
}

void BoardTileStore::FindBlockers(TileData& tile) {
    _scratch.clear();
    for (const int above : _overlaps->above.Of(tile.ID()))
        if (_tracked[above].onBoard)
            _scratch.push_back(_list[above]);
    KeepLowestLayer(_scratch);
    tile.SetTopBlockers(_scratch);
    _tracked[tile.ID()].stale = false;
}

bool BoardTileStore::Covers(const Vec3Int& upper, const Vec3Int& lower) {
    // Without short cuts: nearly every pair fails, but on which of the three cannot be predicted.
    return (upper.z > lower.z) & (std::abs(upper.x - lower.x) <= 1) & (std::abs(upper.y - lower.y) <= 1);
}

void BoardTileStore::KeepLowestLayer(TileList& covering) {
    int lowest = std::numeric_limits<int>::max();
    for (const TileData* tile : covering)
        lowest = std::min(lowest, tile->Layer());
    std::erase_if(covering, [&](const TileData* tile) { return tile->Layer() != lowest; });
}

} // namespace zolvane
