/*
 * Turns a level into a playable board in fixed steps: its fields are copied, a blank tile is made
 * for each cell, faces are dealt to groups of cells, and effects go on last. Groups hold indexes
 * into the level's list of cells, and a tile is looked up through its cell, not by its ID.
 * `InitializeAdventureTiles` is a separate step that reads the effects, so it belongs after
 * `Initialize`.
 */
#include "board/setup/BoardSetup.h"

#include "board/BoardLog.h"
#include "board/config/TilesCollectionsDefinition.h"
#include "board/generation/DynamicLayout.h"
#include "board/setup/EffectPasses.h"
#include "framework/util/ListExtensions.h"

#include <numeric>
#include <string>

namespace zolvane {

using EnumerableExtensions::Shuffle;

void BoardSetup::Initialize(const std::vector<TileDataSimplified>& forcedFaces) {
    // Runs before the reset, so if it throws, the old board is still whole.
    _level.Validate();
    // Asked first: once it has its generated groups, a dynamic level looks like a static one.
    const bool isDynamic = _level.IsDynamicLevel();

    _board.Reset();
    CopyLevelFields();
    InitializeTiles(forcedFaces);
    // `EffectPasses` has to know which tiles are blocked. The second call below is needed because
    // floating items send tiles to the stock, which can free others.
    _board.CheckInteractableTiles();
    if (isDynamic)
        EffectPasses(_board, _level).InitializeEffectTiles();
    else
        PlaceStaticEffects();
    _board.CheckInteractableTiles();
}

// Has to come before the effects, because the frozen pass reads the objective from the board.
void BoardSetup::CopyLevelFields() {
    _board.Seed = _level.Seed;
    _board.Id = _level.Id;
    _board.ProgressionId = _level.ProgressionId;
    _board.GridSize = {_level.Width(), _level.Height()};
    _board.Difficulty = _level.Difficulty;
    _board.TutorialId = _level.TutorialId;
    _board.TilesScheme = _level.TilesScheme;
    _board.TilesCollectionName = _level.TilesCollectionName;
    _board.Objective = _level.Objective;
    _board.ForceHighlightFreeTile = _level.ForceHighlightFreeTile;
}

void BoardSetup::InitializeTiles(const std::vector<TileDataSimplified>& forcedFaces) {
    std::vector<TileData> tiles;
    tiles.reserve(_level.TilePositions.size());
    // IDs count up from 0 in the order of the cells, and the face is a placeholder until
    // `DealFaces`.
    for (const Vec3Int& cell : _level.TilePositions)
        tiles.emplace_back(static_cast<int>(tiles.size()), TileType::Dot, 0).Initialize(cell);
    _board.ReplaceTiles(std::move(tiles));

    // Generation rewrites the groups and faces, so it must come before the deal. Forced faces come
    // last, or the deal would overwrite them.
    if (_level.IsDynamicLevel())
        DynamicLayout::InitializeDynamicData(_board, _level);
    const std::vector<Group> groups = DealFaces();
    for (const TileDataSimplified& face : forcedFaces)
        PlaceForcedFace(face, groups);
}

std::vector<BoardSetup::Group> BoardSetup::DealFaces() {
    std::vector<Group> groups;
    std::vector<TileDataSimplified> faces;
    for (size_t index = 0; index < _level.MatchIndexes.size(); ++index) {
        const Group& group = _level.MatchIndexes[index];
        // A broken triple is completed by other groups, as flowers and seasons are, so it needs its own face.
        if (group.size() % kMatchSize != 0) {
            GiveFace(group, _level.Tiles.at(index));
        } else {
            groups.push_back(group);
            faces.push_back(_level.Tiles.at(index));
        }
    }
    // Only the groups are shuffled while the faces keep their order, so each face lands on a
    // random group. Groups of 3 or 6 take part; one of 4 leaves a remainder of 1 and got its own
    // face above.
    groups = Shuffle(std::move(groups));
    for (size_t index = 0; index < groups.size(); ++index)
        GiveFace(groups[index], faces[index]);
    return groups;
}

void BoardSetup::GiveFace(const Group& group, const TileDataSimplified& face) {
    for (const int index : group)
        TileAt(index).Initialize(face.Type, face.IsSpecialType() ? DrawSpecialValue(face.Type) : face.Value);
}

// Draws without repeats: with a highest value of 4 the bag holds 1 to 4 in random order, and the
// fifth draw fills it anew. The bag outlives a group, so groups of the same type share it.
int BoardSetup::DrawSpecialValue(TileType type) {
    std::vector<int>& bag = _specialValues[type];
    if (bag.empty()) {
        bag.resize(GameData::GetMaxValueForTileType(type));
        std::iota(bag.begin(), bag.end(), 1);
        bag = Shuffle(std::move(bag));
    }
    const int value = bag.back();
    bag.pop_back();
    return value;
}

void BoardSetup::PlaceForcedFace(const TileDataSimplified& face, const std::vector<Group>& groups) {
    if (groups.empty()) {
        kBoardLog.Warning("Level {} has no triple to give up for a {} tile", _level.Id, GameData::NameOf(face.Type));
        return;
    }
    // Exact triples are preferred. In a larger group only the first three cells change, so a group
    // of 6 keeps three tiles of its old face.
    std::vector<Group> triples = groups;
    std::erase_if(triples, [](const Group& group) { return group.size() != kMatchSize; });
    const Group group = ListExtensions::Random(triples.empty() ? groups : triples);
    // The three daily tiles are the three parts of one picture.
    for (int part = 0; part < kMatchSize; ++part)
        TileAt(group[part]).Initialize(face.Type, face.IsDailyChallenge() ? part + 1 : face.Value);
}

void BoardSetup::PlaceStaticEffects() {
    for (const auto& [effect, cells] : _level.EffectTilePositions)
        for (const Vec3Int& cell : cells)
            if (TileData* tile = _board.GetTile(cell))
                tile->SetEffectType(effect);
}

void BoardSetup::InitializeAdventureTiles() {
    if (!_board.IsAdventureGame())
        return;
    for (TileData* tile : _board.BoardTiles())
        if (IsObjective(*tile))
            tile->SetAdventure(true);
}

bool BoardSetup::IsObjective(const TileData& tile) const {
    switch (_level.Objective) {
    case LevelObjective::memory_tiles:
        return tile.IsMemoryEffect();
    case LevelObjective::frozen_tiles:
        return tile.IsFrozenEffect();
    case LevelObjective::firework_tiles:
        return tile.IsFireworkEffect();
    case LevelObjective::collection_tiles: {
        // A tile with no set, or in the regular one, is nothing to collect.
        const std::string set = _board.GetTileSetForTile(tile.ID());
        return !set.empty() && set != TilesCollectionsDefinition::kRegular;
    }
    case LevelObjective::floating_items:
        return tile.IsFloatingItem();
    case LevelObjective::target_tiles:
        return tile.IsTargetTile();
    case LevelObjective::unknown:
        break;
    }
    return false;
}

TileData& BoardSetup::TileAt(int positionIndex) const {
    // Generation only swaps cells, so every cell of the level has its tile.
    return *_board.GetTile(_level.TilePositions[positionIndex]);
}

} // namespace zolvane
