#include "board/saving/BoardInvariants.h"

#include "board/levels/LevelData.h"
#include "board/tiles/GameData.h"
#include "board/tiles/TileData.h"
#include "framework/util/ListExtensions.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <limits>
#include <set>
#include <vector>

namespace zolvane::BoardInvariants {

using ListExtensions::Contains;

namespace {

/// A level line has two digits for each of x and y.
constexpr int kMaxCoordinate = 99;
/// Far above what play reaches, and far enough below the end of `int` to go on counting.
constexpr int kMaxCounter = 1'000'000'000;

void Require(bool holds, std::string_view what) {
    if (!holds)
        throw RecordError(fmt::format("The board has {}", what));
}

template <typename T>
bool IsWithin(T value, T first, T last) {
    return first <= value && value <= last;
}

bool HasValidFace(const TileState& tile) {
    switch (tile.type) {
    case TileType::Dot:
        // Also the face of a cell that a static line puts in no group, or gives a number below 1.
        return tile.value <= GameData::GetMaxValueForTileType(tile.type);
    case TileType::WisdomChallenge:
        return IsWithin(tile.value, 0, GameData::GetMaxValueForTileType(tile.type) - 1);
    case TileType::DailyChallenge:
        return IsWithin(tile.value, 1, kMatchSize);
    case TileType::Firework:
        return tile.value == 1;
    default:
        return Contains(GameData::CatalogueTypes, tile.type) &&
               IsWithin(tile.value, 1, GameData::GetMaxValueForTileType(tile.type));
    }
}

bool IsThreeDifferent(const std::vector<int>& ids) {
    return std::ssize(ids) == kMatchSize && std::ssize(std::set<int>(ids.begin(), ids.end())) == kMatchSize;
}

void CheckFields(const BoardRecord& board) {
    Require(Contains(GameData::AllGameTypes, board.GameType), "an unknown game type");
    Require(Contains(GameData::AllDifficulties, board.Difficulty), "an unknown difficulty");
    Require(Contains(GameData::AllObjectives, board.Objective), "an unknown objective");
    Require(IsWithin(board.MaxTilesInTank, BoardRecord::kTankSlots, BoardRecord::kTankSlotsWithExtra),
            "a tank of an impossible size");
    // The level is the player's, which a save may hold anywhere in the range and which play holds at its top.
    Require(IsWithin(board.Level, -1, std::numeric_limits<int>::max()), "an impossible level");
    for (const int counter :
         {board.Attempt, board.StuckTotal, board.TimeSpent, board.Pending.Thaws, board.Pending.Fireworks})
        Require(IsWithin(counter, 0, kMaxCounter), "an impossible counter");
    for (const int uses : board.PowerUpsUsage)
        Require(IsWithin(uses, 0, kMaxCounter), "an impossible power-up count");
}

void CheckTiles(const BoardRecord& board, const std::vector<TileState>& tiles) {
    Require(tiles.size() <= LevelData::kMaxTiles, "too many tiles");
    // The view divides by it.
    for (const float extent : {board.GridSize.x, board.GridSize.y})
        Require(IsWithin<float>(extent, tiles.empty() ? 0 : 1, kMaxCoordinate), "an impossible grid size");

    std::set<std::array<int, 3>> cells;
    for (const TileState& tile : tiles) {
        Require(tile.id == std::ssize(cells), "a tile whose id is not its index");
        Require(HasValidFace(tile), "a tile with an unknown face");
        Require(IsWithin(tile.effect, TileEffect::Unknown, TileEffect::FloatingItem), "a tile with an unknown effect");
        Require(IsWithin(tile.location, TileLocation::Board, TileLocation::Tank), "a tile that is nowhere");
        Require(IsWithin(tile.freezeValue, 0, TileData::kFullFreeze), "a tile with impossible ice");
        Require(IsWithin(tile.cell.x, -kMaxCoordinate, kMaxCoordinate) &&
                    IsWithin(tile.cell.y, -kMaxCoordinate, kMaxCoordinate) && IsWithin(tile.cell.z, 0, kMaxCounter),
                "a tile outside the grid");
        Require(cells.insert({tile.cell.x, tile.cell.y, tile.cell.z}).second, "two tiles on one cell");
    }
}

void CheckTank(const BoardRecord& board, const std::vector<TileState>& tiles) {
    std::set<int> slots;
    for (const TileState& tile : tiles)
        if (tile.location == TileLocation::Tank)
            Require(slots.insert(tile.tankPosition).second, "two tiles in one slot");
    // Automatic play may fill the row beyond the tank's end until its next match.
    const int rowLength = std::max(board.MaxTilesInTank, static_cast<int>(slots.size()));
    for (const int slot : slots)
        Require(IsWithin(slot, 0, rowLength - 1), "a tile outside the tank's slots");
}

void CheckReferences(const BoardRecord& board, int tileCount) {
    const auto namesTile = [&](int id) { return IsWithin(id, 0, tileCount - 1); };
    for (const auto* moves : {&board.Moves, &board.WinnableMoves})
        for (const MoveData& move : *moves)
            Require(namesTile(move.ID) && std::ranges::all_of(move.IDs, namesTile), "a move of an unknown tile");
    for (const TileSetData& set : board.TilesSets)
        Require(std::ranges::all_of(set.IDs, namesTile), "a tile set with an unknown tile");
    // A restored board sends the bomb's tiles into the tank as they are, so they must be three of its own.
    const std::vector<int>& bombTiles = board.Pending.BombTiles;
    Require(bombTiles.empty() || (IsThreeDifferent(bombTiles) && std::ranges::all_of(bombTiles, namesTile)),
            "a bomb aimed at no three of its tiles");
}

} // namespace

void Check(const BoardRecord& board, const std::vector<TileState>& tiles) {
    CheckFields(board);
    CheckTiles(board, tiles);
    CheckTank(board, tiles);
    CheckReferences(board, static_cast<int>(tiles.size()));
}

} // namespace zolvane::BoardInvariants
