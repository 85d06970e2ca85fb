/*
 * Deals whole faces to tile sets: a random tile is drawn from those left, its type picks the set,
 * and all tiles that match it go along. A face whose set is full goes to the nameless entry.
 */
#include "board/setup/TileSetDealer.h"

#include "framework/util/ListExtensions.h"

#include <algorithm>

namespace zolvane {

std::vector<TileSetData> TileSetDealer::Deal() {
    // An adventure may be about collecting a set, so it must get one.
    bool needsSet = _board.IsAdventureGame();
    TileList pool = _board.Tiles();
    while (!pool.empty()) {
        const TileData* picked = ListExtensions::Random(pool);
        // `EntryFor` may grow the list and move its entries, so the pointer is set anew after each
        // call.
        TileSetData* entry = &EntryFor(_definitions.GetTileSet(_collectionName, picked->Type(), needsSet));
        if (IsFull(*entry))
            entry = &EntryFor("");
        needsSet = needsSet && entry->TileSet.empty();

        // The picked tile is named outright so that the pool shrinks in every round.
        const auto hasFace = [&](const TileData* tile) {
            return tile == picked || BoardData::CanMatchTiles(*tile, *picked);
        };
        for (const TileData* tile : pool)
            if (hasFace(tile))
                entry->IDs.push_back(tile->ID());
        std::erase_if(pool, hasFace);
    }
    for (TileSetData& entry : _entries)
        std::ranges::sort(entry.IDs);
    return std::move(_entries);
}

TileSetData& TileSetDealer::EntryFor(const std::string& set) {
    const auto found = std::ranges::find(_entries, set, &TileSetData::TileSet);
    return found == _entries.end() ? _entries.emplace_back(TileSetData{set}) : *found;
}

bool TileSetDealer::IsFull(const TileSetData& entry) const {
    const std::int64_t limit = _definitions.GetLimitsPercent(_collectionName, entry.TileSet);
    // Multiplying avoids rounding. A limit of 0 makes even an empty set full.
    return std::ssize(entry.IDs) * TilesCollectionsDefinition::kWholeBoardPercent >= _board.TileCount() * limit;
}

} // namespace zolvane
