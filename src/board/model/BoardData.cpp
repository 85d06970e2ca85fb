/*
 * Resets, fills and copies a board, and answers questions about its tiles by filtering the tile
 * store's one list. A start calls Initialize with the parameters first, since that empties the
 * board, and then deals the level. CheckInteractableTiles writes the top-free and interactable
 * flags that the ice, forced-click and feedback queries read, so it has to run after tiles change
 * place. Hints, dealing and shuffles are left to helper classes.
 */
#include "board/model/BoardData.h"

#include "board/generation/BoardGenerator.h"
#include "board/levels/LevelLine.h"
#include "board/setup/BoardSetup.h"
#include "board/setup/TileSetDealer.h"
#include "board/solver/HintSolver.h"

#include <algorithm>
#include <set>
#include <stdexcept>

namespace zolvane {

using TileUtils::Where;

namespace {

constexpr int kFirstAdventureBucket = 600;
constexpr int kLastAdventureBucket = 799;
/// A tile is two cells wide.
constexpr int kCellsPerTile = 2;

template <typename Predicate>
TileData* FindTile(const TileList& tiles, Predicate predicate) {
    const auto found = std::ranges::find_if(tiles, predicate);
    return found == tiles.end() ? nullptr : *found;
}

bool IsInPlay(const TileData& tile) {
    return tile.IsOnBoard() || tile.IsInTank();
}

} // namespace

// StartSimulation comes last because the record copy has just brought over the values that it
// clears.
BoardData::BoardData(const BoardData& board) : BoardRecord(board), _tiles(board._tiles) {
    StartSimulation();
}

void BoardData::ResetToCopyOf(const BoardData& board) {
    static_cast<BoardRecord&>(*this) = board;
    _tiles.ResetToCopyOf(board._tiles);
    StartSimulation();
}

void BoardData::StartSimulation() {
    GameRestored = false;
    TimeSpent = 0;
}

// The new record is built from the current values before it replaces them. Fields not named here
// return to their defaults, so a new field that must survive a reset has to be listed.
void BoardData::Reset() {
    static_cast<BoardRecord&>(*this) = {.Id = Id,
                                        .Level = Level,
                                        .GameType = GameType,
                                        .Difficulty = Difficulty,
                                        .TutorialId = TutorialId,
                                        .Attempt = Attempt,
                                        .ProgressionId = ProgressionId,
                                        .TilesScheme = -1,
                                        .GameStarted = true,
                                        .GameSaveTimestamp = GameSaveTimestamp};
    _tiles = {};
}

// Reset would clear the collection name and the objective, so it comes first. Attempt, TutorialId
// and GameSaveTimestamp are not set here and carry over.
void BoardData::Initialize(const GameStartParameters& parameters) {
    Reset();
    Id = parameters.id;
    GameType = parameters.gameType;
    Level = parameters.level;
    Difficulty = parameters.difficulty;
    TilesCollectionName = parameters.tilesCollectionName;
    Objective = parameters.objective;
    ProgressionId = parameters.progressionId;
}

void BoardData::Initialize(const LevelData& level, const std::vector<TileDataSimplified>& forcedFaces) {
    BoardSetup(*this, level).Initialize(forcedFaces);
}

void BoardData::InitializeTileSets(std::string_view collectionName, const TilesCollectionsDefinition& definitions) {
    if (!collectionName.empty())
        TilesSets = TileSetDealer(*this, collectionName, definitions).Deal();
}

void BoardData::InitializeAdventureTiles(const LevelData& level) {
    BoardSetup(*this, level).InitializeAdventureTiles();
}

TileList BoardData::BoardTiles() const {
    return Where(Tiles(), &TileData::IsOnBoard);
}

TileList BoardData::StockTiles() const {
    return Where(Tiles(), &TileData::IsInStock);
}

TileList BoardData::FrozenTiles() const {
    return Where(Tiles(), [](const TileData& tile) { return tile.IsFrozen() && tile.IsOnBoard() && tile.TopFree(); });
}

TileList BoardData::AdventureTiles() const {
    return Where(Tiles(), [](const TileData& tile) { return tile.IsAdventure() && IsInPlay(tile); });
}

TileList BoardData::HighlightedTiles() const {
    return Where(Tiles(), [](const TileData& tile) { return tile.IsHighlighted() && tile.IsOnBoard(); });
}

void BoardData::DropPassingMarks() {
    // Read before the loop, which clears the marks it looks for. One mark in the tank clears them
    // all; otherwise only tiles off the board lose theirs.
    const bool isBombCutShort = std::ranges::any_of(TankTiles(), &TileData::IsHighlighted);
    for (TileData* tile : Tiles())
        if (isBombCutShort || !tile->IsOnBoard())
            tile->SetHighlighted(false);
}

// With several collected, the lowest id wins, not the earliest collected.
TileData* BoardData::WisdomChallengeTile() const {
    return FindTile(Tiles(), [](const TileData* tile) { return tile->IsInStock() && tile->IsWisdomChallenge(); });
}

TileData* BoardData::GetTile(int id) const {
    return id >= 0 && id < TileCount() ? Tiles()[id] : nullptr;
}

TileData* BoardData::GetTile(Vec3Int cell) const {
    return FindTile(Tiles(), [&](const TileData* tile) { return tile->GridPosition() == cell; });
}

// The result follows the order of the ids, and a repeated id gives its tile twice.
TileList BoardData::GetTiles(const std::vector<int>& ids) const {
    TileList tiles;
    for (const int id : ids)
        if (TileData* tile = GetTile(id))
            tiles.push_back(tile);
    return tiles;
}

// With 9 columns the mirror of X is 16 - X: a tile at 3 pairs with 13, and one at 8 is its own
// mirror.
TileData* BoardData::GetSymmetricalTile(const TileData& tile) const {
    const int mirrorX = kCellsPerTile * (static_cast<int>(GridSize.x) - 1) - tile.X();
    return mirrorX == tile.X() ? nullptr : GetTile({mirrorX, tile.Y(), tile.Layer()});
}

std::string BoardData::GetTileSetForTile(int tileId) const {
    for (const TileSetData& set : TilesSets)
        if (std::ranges::find(set.IDs, tileId) != set.IDs.end())
            return set.TileSet;
    return {};
}

int BoardData::TilesLeft() const {
    return static_cast<int>(Where(Tiles(), IsInPlay).size());
}

int BoardData::GetDistinctPairsCount() const {
    std::set<std::pair<TileType, int>> faces;
    // Special tiles count by type alone, so two of one type with values 1 and 2 are one face.
    // Tiles already in the stock count too.
    for (const TileData* tile : Tiles())
        faces.emplace(tile->Type(), tile->IsSpecialType() ? 0 : tile->Value());
    return static_cast<int>(faces.size());
}

bool BoardData::HasAnyTileOnBoard() const {
    return FindTile(Tiles(), [](const TileData* tile) { return tile->IsOnBoard(); });
}

bool BoardData::HasAnyTileInTank() const {
    return FindTile(Tiles(), [](const TileData* tile) { return tile->IsInTank(); });
}

bool BoardData::HasAnyTileToForceClick() const {
    return FindTile(Tiles(), [](const TileData* tile) {
        return tile->IsOnBoard() && tile->IsForcedClick() && tile->IsInteractable();
    });
}

int BoardData::MaxLayer() const {
    const TileList board = BoardTiles();
    if (board.empty())
        throw std::logic_error("A board without tiles has no highest layer");
    return std::ranges::max(board, {}, &TileData::Layer)->Layer();
}

// An adventure ends once no objective tile is in play, even with other tiles left. With none
// marked it counts as finished at once, so InitializeAdventureTiles has to run before this is
// asked.
bool BoardData::GameFinished() const {
    return TilesLeft() == 0 || (IsAdventureGame() && AdventureTiles().empty());
}

// Both bounds are included: 599 and 800 fail. An id that does not parse is treated as 0.
bool BoardData::IsAdventureBucket() const {
    const int bucket = LevelLine::BucketOf(LevelLine::ParseInt(Id).value_or(0));
    return bucket >= kFirstAdventureBucket && bucket <= kLastAdventureBucket;
}

void BoardData::CheckInteractableTiles() {
    _tiles.UpdateTopBlockers();
    for (TileData* tile : Tiles()) {
        if (!tile->IsOnBoard())
            continue;
        // Uncovered ice is top-free but not interactable, which is how FrozenTiles finds it. Tiles
        // off the board keep their old flags.
        tile->SetTopFree(tile->TopBlockers().empty());
        tile->SetInteractable(tile->TopFree() && !tile->IsFrozen());
    }
}

// A tile in row 4 overlaps rows 3 to 5. Columns are not compared. The id test matters at offset 0,
// where the tile would find itself.
TileList BoardData::GetPossibleBlockers(const TileList& tiles, const TileData& tile, int offset) {
    return Where(tiles, [&](const TileData& other) {
        return other.Layer() == tile.Layer() + offset && other.ID() != tile.ID() && std::abs(other.Y() - tile.Y()) <= 1;
    });
}

TileList BoardData::GetTileTopBlockers(const TileList& tiles, const TileData& tile, int maxLayer) {
    TileList covering = Where(tiles, [&](const TileData& other) {
        return other.Layer() <= maxLayer && CellOverlaps::Covers(other.GridPosition(), tile.GridPosition());
    });
    BoardTileStore::KeepLowestLayer(covering);
    return covering;
}

// For X 6 the neighbours are at 4 and 8. As rows may differ by one, a side can have two.
TileList BoardData::GetTileSideBlockers(const TileList& tiles, const TileData& tile) {
    return Where(GetPossibleBlockers(tiles, tile, 0),
                 [&](const TileData& other) { return std::abs(other.X() - tile.X()) == kCellsPerTile; });
}

// One blocked tile is enough for a reason, and both reasons can apply together. An empty list
// gives none.
std::vector<TileFeedbackType> BoardData::GetTilesFeedbackTypes(const TileList& tiles) const {
    if (HasAnyTileToForceClick() && !std::ranges::all_of(tiles, &TileData::IsForcedClick))
        return {};
    std::vector<TileFeedbackType> types;
    if (!std::ranges::all_of(tiles, &TileData::TopFree))
        types.push_back(TileFeedbackType::LockedTop);
    if (!std::ranges::all_of(tiles, &TileData::SideFree))
        types.push_back(TileFeedbackType::LockedSide);
    return types;
}

// The cast turns a negative value into a huge index, so one comparison covers both ends.
void BoardData::UsePowerUp(PowerUps powerUp) {
    if (const auto index = static_cast<size_t>(powerUp); index < PowerUpsUsage.size())
        ++PowerUpsUsage[index];
}

int BoardData::GetPowerUpUsage(PowerUps powerUp) const {
    const auto index = static_cast<size_t>(powerUp);
    return index < PowerUpsUsage.size() ? PowerUpsUsage[index] : 0;
}

TileList BoardData::HintMove(bool useWinnableMoves, int seed, bool allowMemoryEffects) const {
    return HintSolver(*this).HintMove(useWinnableMoves, seed, allowMemoryEffects);
}

bool BoardData::IsBoardWinnable() const {
    return HintSolver::IsBoardWinnable(*this);
}

std::optional<BoardData> BoardData::GenerateWinnableBoard(bool useSeed, bool removeIce) const {
    return BoardGenerator::GenerateWinnableBoard(*this, useSeed, removeIce);
}

// Tiles are paired by id, and at() throws if this board has no such index. Only the cell and, on
// request, the ice change; each tile's location stays. The copy's moves become WinnableMoves,
// which belong to the new layout.
void BoardData::SetWinnableBoardData(const std::optional<BoardData>& boardData, bool removeIce) {
    if (!boardData)
        return;
    for (const TileData* placed : boardData->Tiles()) {
        TileData* tile = Tiles().at(placed->ID());
        tile->SetPositionOnLayer(placed->GridPosition());
        if (removeIce)
            tile->SetFreezeValue(0);
    }
    WinnableMoves = boardData->Moves;
}

} // namespace zolvane
