#pragma once

#include "board/levels/LevelData.h"
#include "board/model/BoardData.h"

#include <map>
#include <vector>

namespace zolvane {

/// Builds a board from a level. Only a dynamic level's layout and ice follow its seed: faces and the other effects
/// differ at every start.
class BoardSetup {
public:
    BoardSetup(BoardData& board, LevelData level) : _board(board), _level(std::move(level)) {}

    void Initialize(const std::vector<TileDataSimplified>& forcedFaces);
    void InitializeAdventureTiles();

private:
    /// Indexes into the level's cells.
    using Group = std::vector<int>;

    void CopyLevelFields();
    void InitializeTiles(const std::vector<TileDataSimplified>& forcedFaces);
    /// Returns the groups of whole triples.
    std::vector<Group> DealFaces();
    void GiveFace(const Group& group, const TileDataSimplified& face);
    int DrawSpecialValue(TileType type);
    void PlaceForcedFace(const TileDataSimplified& face, const std::vector<Group>& groups);
    void PlaceStaticEffects();
    bool IsObjective(const TileData& tile) const;
    TileData& TileAt(int positionIndex) const;

    BoardData& _board;
    /// A copy, because generation rewrites its groups and faces.
    LevelData _level;
    /// The values that each special type has yet to show before one repeats.
    std::map<TileType, std::vector<int>> _specialValues;
};

} // namespace zolvane
