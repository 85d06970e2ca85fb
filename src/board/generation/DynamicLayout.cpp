/*
 * Turns a bare layout into a dealt level in three steps. Placeholder kinds go onto the tiles, a
 * generator chosen by difficulty finds cells for them, and the tiles that share a kind become
 * groups of cell indexes, with one real face drawn for each group. The order matters, because the
 * groups are read from where the generator left the tiles.
 */
#include "board/generation/DynamicLayout.h"

#include "board/generation/BoardGenerator.h"
#include "board/random/ZolvaneExtensions.h"
#include "board/tiles/GameData.h"

#include <algorithm>
#include <functional>

namespace zolvane::DynamicLayout {

namespace {

/// Kinds for each triple. With fewer kinds some have six tiles, which gives the player a choice.
constexpr float kHardKindsFactor = 1.0f;
constexpr float kKindsFactor = 0.75f;

bool IsHard(LevelDifficulty difficulty) {
    return difficulty == LevelDifficulty::Hard || difficulty == LevelDifficulty::VeryHard;
}

bool SplitsLayers(LevelDifficulty difficulty) {
    return IsHard(difficulty) || difficulty == LevelDifficulty::Medium || difficulty == LevelDifficulty::MediumEasy1;
}

/// Gives each three tiles in a row one kind. The kinds only stand in for the faces, which are drawn afterwards.
void GivePlaceholderKinds(const BoardData& board) {
    const int triples = board.TileCount() / kMatchSize;
    const float factor = IsHard(board.Difficulty) ? kHardKindsFactor : kKindsFactor;
    std::vector<TileDataSimplified> kinds = GameData::GetAllTiles();
    std::erase_if(kinds, std::mem_fn(&TileDataSimplified::IsSpecialType));
    // The product is cut down to a whole number, so 20 triples at 0.75 give 15 kinds. The lower
    // bound keeps a single triple, where the product is below 1, from leaving no kind and a
    // division by zero below. The upper bound stops at the kinds there are.
    kinds.resize(std::clamp<size_t>(static_cast<size_t>(factor * static_cast<float>(triples)), 1, kinds.size()));

    for (TileData* tile : board.Tiles()) {
        // With 15 kinds, ids 0 to 2 get kind 0, and so do ids 45 to 47, since 45 / 3 is 15 and
        // wraps around.
        const TileDataSimplified& kind = kinds[tile->ID() / kMatchSize % kinds.size()];
        tile->Initialize(kind.Type, kind.Value);
    }
}

// Each number is a position in the list of cells, so every tile must lie on one of them: a cell
// that is not found would give the length of the list.
std::vector<std::vector<int>> MatchGroups(const BoardData& board, const std::vector<Vec3Int>& cells) {
    std::vector<std::vector<int>> groups;
    for (const TileList& kind : TileUtils::GroupByMatchKey(board.Tiles())) {
        std::vector<int>& group = groups.emplace_back();
        for (const TileData* tile : kind)
            group.push_back(static_cast<int>(std::ranges::find(cells, tile->GridPosition()) - cells.begin()));
    }
    return groups;
}

/// Different faces: by weight while the scheme lasts, then from the rest of the catalogue.
std::vector<TileDataSimplified> DrawFaces(size_t count, std::vector<TileDataSimplified> scheme) {
    std::vector<TileDataSimplified> pool = GameData::GetAllTiles();
    std::vector<TileDataSimplified> faces;
    while (faces.size() < count) {
        // The face is copied, since erasing from the lists would invalidate a reference into them.
        // It leaves both lists, so a face drawn from the scheme cannot come up again from the
        // catalogue.
        const TileDataSimplified face =
            scheme.empty() ? ListExtensions::Random(pool) : *ZolvaneExtensions::RandomByWeight(scheme);
        const auto isDrawn = [&](const auto& other) { return other.Type == face.Type && other.Value == face.Value; };
        std::erase_if(scheme, isDrawn);
        std::erase_if(pool, isDrawn);
        faces.push_back(face);
    }
    return faces;
}

} // namespace

void InitializeDynamicData(BoardData& board, LevelData& level) {
    GivePlaceholderKinds(board);
    board.SetWinnableBoardData(SplitsLayers(board.Difficulty)
                                   ? BoardGenerator::LayerSplittingBoardGeneration(board, true)
                                   : BoardGenerator::GenerateWinnableBoard(board, true, false),
                               false);
    level.MatchIndexes = MatchGroups(board, level.TilePositions);
    level.Tiles = DrawFaces(level.MatchIndexes.size(), level.TilesInScheme);
}

} // namespace zolvane::DynamicLayout
