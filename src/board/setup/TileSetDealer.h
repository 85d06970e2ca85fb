#pragma once

#include "board/config/TilesCollectionsDefinition.h"
#include "board/model/BoardData.h"

#include <string>
#include <string_view>
#include <vector>

namespace zolvane {

/// Shares a board's faces out among the tile sets of a collection. All tiles of one face get the same set.
class TileSetDealer {
public:
    TileSetDealer(const BoardData& board, std::string_view collectionName,
                  const TilesCollectionsDefinition& definitions)
        : _board(board), _collectionName(collectionName), _definitions(definitions) {}

    std::vector<TileSetData> Deal();

private:
    TileSetData& EntryFor(const std::string& set);
    /// Asked before a face joins, so a set may end up one face above its limit.
    bool IsFull(const TileSetData& entry) const;

    const BoardData& _board;
    std::string_view _collectionName;
    const TilesCollectionsDefinition& _definitions;
    std::vector<TileSetData> _entries;
};

} // namespace zolvane
