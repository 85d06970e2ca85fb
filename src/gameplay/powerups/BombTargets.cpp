/*
 * Finds three matching tiles for the bomb. Choose tries a triple around an objective tile and
 * falls back on AnyTriple when that does not reach the match size. AnyTriple settles on a kind of
 * tile from groups that the board can complete, then gathers that kind in order: tank, free tiles,
 * and the rest from the top layer down.
 */
#include "gameplay/powerups/BombTargets.h"

#include "framework/util/ListExtensions.h"
#include "gameplay/powerups/Partners.h"

namespace zolvane::BombTargets {

using TileUtils::Where;

namespace {

constexpr std::array kTileObjectives{LevelObjective::memory_tiles, LevelObjective::frozen_tiles,
                                     LevelObjective::firework_tiles, LevelObjective::collection_tiles,
                                     LevelObjective::target_tiles};

/// Largest first. A group is left out unless there are enough unfrozen tiles on the board to complete it.
std::vector<TileList> CompletableGroups(const BoardData& board, const TileList& tiles) {
    std::vector<TileList> groups = TileUtils::GroupByMatchKey(tiles);
    std::ranges::stable_sort(groups, std::greater(), &TileList::size);
    const TileList boardTiles = board.BoardTiles();
    // The group is taken by value, so filling it up here tests it without changing the stored one.
    // A pair with one unfrozen partner on the board reaches 3 and stays; without a partner it is
    // erased.
    std::erase_if(groups, [&](TileList group) {
        if (group.front()->IsFloatingItem())
            return true;
        FillUp(group, UnfrozenPartners(boardTiles, *group.front()));
        return std::ssize(group) < kMatchSize;
    });
    return groups;
}

TileList ObjectiveTriple(const BoardData& board) {
    if (!board.IsAdventureGame() || !ListExtensions::Contains(kTileObjectives, board.Objective))
        return {};
    const TileList objectives =
        Where(board.BoardTiles(), [](const TileData& tile) { return tile.IsAdventure() && !tile.IsFrozen(); });
    if (objectives.empty())
        return {};

    TileData* chosen = ListExtensions::Random(objectives);
    TileList triple;
    // Stops at two to keep a place for the chosen tile. Other objective tiles come first, and the
    // rest of the board fills what is still open.
    FillUp(triple, UnfrozenPartners(objectives, *chosen), kMatchSize - 1);
    triple.push_back(chosen);
    FillUp(triple, UnfrozenPartners(board.BoardTiles(), *chosen));
    return triple;
}

} // namespace

TileList Choose(const BoardData& board) {
    const TileList triple = ObjectiveTriple(board);
    return std::ssize(triple) == kMatchSize ? triple : AnyTriple(board);
}

TileList AnyTriple(const BoardData& board) {
    const TileList freeTiles = Where(board.BoardTiles(), &TileData::IsInteractable);
    // The model matches a triple as soon as it forms, so every group in its tank is still open.
    std::vector<TileList> groups = CompletableGroups(board, board.TankTiles());
    const std::vector<TileList> boardGroups = CompletableGroups(board, freeTiles);
    groups.insert(groups.end(), boardGroups.begin(), boardGroups.end());
    if (groups.empty())
        return {};

    // Tank groups stand in front, so a single tank tile that can be completed decides the kind,
    // even against three free tiles of another.
    const TileData& first = *groups.front().front();
    const auto matches = [&first](const TileData& tile) { return BoardData::CanMatchTiles(first, tile); };
    TileList triple;
    for (const TileList& group : groups)
        FillUp(triple, Where(group, matches));

    TileList fromTheTop = Where(board.BoardTiles(), matches);
    std::ranges::stable_sort(fromTheTop, std::greater(), &TileData::Layer);
    FillUp(triple, fromTheTop);
    return triple;
}

} // namespace zolvane::BombTargets
