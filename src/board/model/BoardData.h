#pragma once

#include "board/model/BoardRecord.h"
#include "board/model/BoardTileStore.h"
#include "board/model/GameStartParameters.h"
#include "board/tiles/TileDataSimplified.h"
#include "board/tiles/TileUtils.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zolvane {

class LevelData;
struct TilesCollectionsDefinition;

/// One level in play: its tiles, the tank, the move log and the rules that move tiles between them.
///
/// **How long a tile lives.** A `TileData*` and its listeners stay good through every move, undo, shuffle and save, and
/// when the board itself is moved. Exactly these destroy all tiles:
///  - `Reset`, both forms of `Initialize`, and `ReplaceTiles`;
///  - assigning another board to this one, which is what loading or resetting its `BoardDataVariable` does;
///  - destroying the board.
/// A flow that keeps tiles across a wait either ends before those, or takes `TilesLifetime()` first and stops when it
/// finds it expired.
///
/// Lists of tiles are snapshots in id order unless they say otherwise. Tile events are raised inside the operations;
/// their listeners must not move tiles.
class BoardData : public BoardRecord {
public:
    static constexpr float TileScale = 66;
    static inline const Vec3 TileBaseSize{1.2f, 1.6f, 0.8f};
    static inline const Vec3 TileSize = TileBaseSize * TileScale;
    static inline const Vec3 TileSpacing{2, 2, -107.6f};

    BoardData() = default;
    /// A copy to simulate with, not to play on: see `TileData`'s copy. Its play time starts afresh.
    explicit BoardData(const BoardData& board);
    BoardData(BoardData&&) noexcept = default;
    BoardData& operator=(BoardData&&) noexcept = default;
    /// Becomes such a copy of the board again, in place, which spares a series of simulations the allocations. Both
    /// must be of one deal, and this one must have no listeners.
    void ResetToCopyOf(const BoardData& board);

    // Set-up, in the order of a level start.

    /// Empties the board. What identifies the level, and the count of attempts, stay.
    void Reset();
    void Initialize(const GameStartParameters& parameters);
    /// Deals the level. Each forced face takes the place of one triple. Throws `LevelError`, leaving the board as it
    /// was, if the level cannot be played.
    void Initialize(const LevelData& level, const std::vector<TileDataSimplified>& forcedFaces = {});
    void InitializeTileSets(std::string_view collectionName, const TilesCollectionsDefinition& definitions);
    /// Marks the objective tiles of an adventure board.
    void InitializeAdventureTiles(const LevelData& level);
    /// For set-up and loading. Each tile's id must be its index.
    void ReplaceTiles(std::vector<TileData> tiles) { _tiles = BoardTileStore(std::move(tiles)); }

    // Tiles.

    /// All of them, wherever they are. A tile's id is its index.
    const TileList& Tiles() const { return _tiles.All(); }
    /// Expires when the present tiles are destroyed.
    std::weak_ptr<void> TilesLifetime() const { return _tiles.Lifetime(); }
    TileList BoardTiles() const;
    /// From left to right.
    TileList TankTiles() const;
    TileList StockTiles() const;
    /// The uncovered ice, which the next match thaws.
    TileList FrozenTiles() const;
    /// The objective tiles still on the board or in the tank.
    TileList AdventureTiles() const;
    TileList HighlightedTiles() const;
    /// Takes off what only a flow in progress puts on tiles. A highlight belongs on the board; one in the tank was left
    /// by a bomb that was cut short, and then the highlights on the board are that bomb's too.
    void DropPassingMarks();
    /// The first collected wisdom tile, or null.
    TileData* WisdomChallengeTile() const;
    /// Null when there is none.
    TileData* GetTile(int id) const;
    /// Also finds a tile that has left the cell for the tank or the stock.
    TileData* GetTile(Vec3Int cell) const;
    /// Leaves out ids that name no tile.
    TileList GetTiles(const std::vector<int>& ids) const;
    /// The tile on the mirror cell; null on the middle column.
    TileData* GetSymmetricalTile(const TileData& tile) const;
    /// Empty for the standard faces.
    std::string GetTileSetForTile(int tileId) const;

    // Counts and flags.

    int TileCount() const { return static_cast<int>(Tiles().size()); }
    /// On the board or in the tank.
    int TilesLeft() const;
    int TilesCollected() const { return GameFinished() ? TileCount() : TileCount() - TilesLeft(); }
    // Analytics count in twos, although a match is three.
    int PairsTotal() const { return TileCount() / 2; }
    int PairsLeft() const { return TilesLeft() / 2; }
    int PairsCollected() const { return PairsTotal() - PairsLeft(); }
    /// How many different faces there are.
    int GetDistinctPairsCount() const;
    static std::string_view GetTileMoveType() { return "tap_3"; }
    bool HasAnyTileOnBoard() const;
    bool HasAnyTileInTank() const;
    bool HasAnyTileToForceClick() const;
    /// Throws `std::logic_error` when no tile is on the board.
    int MaxLayer() const;
    bool GameFinished() const;
    bool IsProgressionGame() const { return GameType == zolvane::GameType::Progression; }
    bool IsDailyChallengeGame() const { return GameType == zolvane::GameType::Daily; }
    bool IsAdventureGame() const { return GameType == zolvane::GameType::Adventure; }
    /// The level was made for adventures, whatever game it is played in.
    bool IsAdventureBucket() const;

    // Blocking.

    /// Works out the blockers of the tiles on the board and which of them can be taken.
    void CheckInteractableTiles();
    /// Those of the tiles that lie `offset` layers above this one, in rows that overlap its own.
    static TileList GetPossibleBlockers(const TileList& tiles, const TileData& tile, int offset);
    static TileList GetTileTopBlockers(const TileList& tiles, const TileData& tile, int maxLayer);
    /// Its neighbours to the left and right. They never block; they only blink in the lock feedback.
    static TileList GetTileSideBlockers(const TileList& tiles, const TileData& tile);
    /// Why the tiles cannot be taken; nothing while the tutorial wants another tile.
    std::vector<TileFeedbackType> GetTilesFeedbackTypes(const TileList& tiles) const;

    // The tank. Nothing here refuses a tile: ask `IsTankFull` first.

    bool IsTankFull() const { return TankSpaceLeft() <= 0; }
    int TankSpaceLeft() const;
    /// Whether they all have one match key. Floating items match nothing.
    static bool CanMatchTiles(const TileList& tiles);
    static bool CanMatchTiles(const TileData& first, const TileData& second);
    /// Whether the candidate is another tile that the tile would match.
    static bool IsMatchable(const TileData& candidate, const TileData& tile);
    /// Those of the tiles that are matchable with the tile, in their order.
    static TileList MatchableWith(const TileList& tiles, const TileData& tile);
    /// The index at which the tile joins a row of tank tiles: after the last of its kind, or else at the end.
    static int TankSlotFor(const TileList& row, const TileData& tile);
    /// The three tiles of a row that match next, or none.
    static TileList FindTankMatch(const TileList& row);
    /// The first half of a tap: the tile takes its slot, and a match it completes leaves for the stock.
    void SimulateMoveTileToTank(TileData& tile, bool updateVisual);
    /// The second half: the tile's flags and the blockers follow.
    void MoveTileToTank(TileData& tile, bool updateVisual);
    void MoveTilesToTank(const TileList& tiles);
    /// Sends one match, if there is one, to the stock, closes the gap and thaws the uncovered ice by one step.
    void CheckTank(bool updateVisual);
    void MoveTilesToStock(const TileList& tiles, bool updateVisual);
    /// Leaves a gap in the tank until `UpdateTankTilePositions` or the next match.
    void MoveTileToBoard(TileData& tile) { MoveTilesToBoard({&tile}); }
    void MoveTilesToBoard(const TileList& tiles);
    void UpdateTankTilePositions();
    /// Taps the tiles in turn, until the tank is full.
    void SimulateMove(const TileList& tiles);

    // The move log.

    void AddMove(const TileData& tile) { Moves.push_back({.ID = tile.ID()}); }
    /// A single move for each.
    void AddMove(const std::vector<int>& ids);
    void AddMove(const TileList& tiles);
    /// One composite move.
    void AddMove(const std::vector<int>& ids, bool byClick, bool byFirework);
    void AddMove(const TileList& tiles, bool byClick, bool byFirework);
    /// Removes the tile's earliest single move, if it has one.
    void RemoveMove(int id);
    void ClearMoves() { Moves.clear(); }
    /// Returns the tiles of the last single moves to the board, even those that have been matched since.
    void UndoLastMoves(int count);

    void UsePowerUp(PowerUps powerUp);
    int GetPowerUpUsage(PowerUps powerUp) const;

    // Hints and shuffling: see `HintSolver` and `BoardGenerator`.

    /// The tiles to tap next, in order; none when there is no hint.
    TileList HintMove(bool useWinnableMoves, int seed, bool allowMemoryEffects) const;
    /// Whether hints lead to an empty board, however full the tank gets.
    bool IsBoardWinnable() const;
    /// A shuffled and played-out copy for `SetWinnableBoardData`; none when no shuffle gives a hint.
    std::optional<BoardData> GenerateWinnableBoard(bool useSeed, bool removeIce) const;
    /// Moves each tile to the cell it has in that copy. The blockers follow at the next `CheckInteractableTiles`.
    void SetWinnableBoardData(const std::optional<BoardData>& boardData, bool removeIce);

private:
    /// What a copy to simulate with does not take over.
    void StartSimulation();
    // Both keep `row`, the tank's tiles from left to right, up to date. True if a match left.
    bool PutInTank(TileData& tile, TileList& row, bool updateVisual);
    bool CheckTank(TileList& row, bool updateVisual);

    void SendToStock(const TileList& tiles, bool updateVisual);

    BoardTileStore _tiles;
};

} // namespace zolvane
