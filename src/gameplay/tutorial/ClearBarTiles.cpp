/*
 * Looks for a full match around each tile in the tank, trying first those that already have a
 * partner there. What the tank lacks is drawn at random from the free tiles of the board. The
 * first tile that can reach kMatchSize wins, and the board's own hint is the fallback.
 */
#include "gameplay/tutorial/ClearBarTiles.h"

#include "board/model/BoardData.h"
#include "framework/util/ListExtensions.h"

namespace zolvane {

namespace {

/// Unseeded.
constexpr int kClearBarHintSeed = -1;

/// Pairs come first, since they need one tap only.
TileList ByPromise(const TileList& tank) {
    TileList ordered;
    for (TileData* tile : tank)
        ordered.insert(BoardData::MatchableWith(tank, *tile).empty() ? ordered.end() : ordered.begin(), tile);
    return ordered;
}

} // namespace

TileList GetClearBarTiles(const BoardData& board) {
    const TileList tank = board.TankTiles();
    const TileList candidates = TileUtils::Where(board.BoardTiles(), &TileData::IsInteractable);
    for (TileData* held : ByPromise(tank)) {
        TileList group = BoardData::MatchableWith(tank, *held);
        group.push_back(held);
        TileList partners = BoardData::MatchableWith(candidates, *held);
        // For a match of three, a held tile with one mate makes a group of 2 and needs one free
        // partner; a lone one needs two.
        if (std::ssize(group) + std::ssize(partners) < kMatchSize)
            continue;
        while (std::ssize(group) < kMatchSize) {
            group.push_back(ListExtensions::Random(partners));
            // Erased so that no tile is drawn twice. The count above ensures that the partners do
            // not run out.
            std::erase(partners, group.back());
        }
        return group;
    }
    return board.HintMove(false, kClearBarHintSeed, false);
}

} // namespace zolvane
