/*
 * Both generators play a copy of the board to the end with the solver's hints, and the cells where
 * the tiles lay are the result. They differ in what counts as being stuck: the first reshuffles
 * when there is no hint and stops at a full tank, the second takes moves back at a full tank and
 * gives up without a hint.
 */
#include "board/generation/BoardGenerator.h"

#include "board/generation/BoardShuffler.h"
#include "board/generation/LayerSplitter.h"
#include "board/solver/HintSolver.h"

namespace zolvane::BoardGenerator {

using TileUtils::Where;

namespace {

// The first shuffle is not counted, so a board gets up to 100 more before the next failure ends
// the attempt.
constexpr int kMaxFailures = 100;
constexpr int kMovesTakenBack = 3;

/// The whole hint is logged even when a full tank cuts it short. Stored seeds rely on that.
void Play(BoardData& board, const TileList& hint) {
    board.SimulateMove(hint);
    board.AddMove(hint);
}

void CollectFreeFloatingItems(BoardData& board) {
    const TileList items = Where(board.Tiles(), [](const TileData& tile) {
        return tile.IsFloatingItem() && tile.IsOnBoard() && tile.TopFree();
    });
    if (!items.empty())
        board.MoveTilesToStock(items, true);
}

} // namespace

std::optional<BoardData> GenerateWinnableBoard(const BoardData& board, bool useSeed, bool removeIce) {
    BoardData copy(board);
    if (removeIce)
        for (TileData* tile : copy.Tiles())
            tile->SetFreezeValue(0);
    // The ids come from the original board, not the copy. Tiles whose ice was removed above, or
    // thaws during play, therefore still keep their cells in later shuffles.
    const std::vector<int> skip = TileUtils::IdsOf(
        Where(board.BoardTiles(), [](const TileData& tile) { return tile.IsFrozen() || tile.IsFloatingItem(); }));
    const auto shuffle = [&](int seed) {
        BoardShuffler::ShuffleBoard(copy, seed, skip);
        copy.CheckInteractableTiles();
    };

    shuffle(useSeed ? copy.Seed : kNoSeed);
    HintSolver solver(copy);
    int failures = 0;
    do {
        CollectFreeFloatingItems(copy);
        const TileList hint = solver.HintMove(false, copy.Seed, false);
        // An empty hint is no failure once the board is empty, as when the last tiles were
        // floating items collected just before.
        if (!hint.empty() || !copy.HasAnyTileOnBoard())
            Play(copy, hint);
        else if (++failures > kMaxFailures)
            return std::nullopt;
        else
            shuffle(OffsetSeed(copy.Seed, failures));
    } while (copy.HasAnyTileOnBoard() && !copy.IsTankFull());
    return copy;
}

std::optional<BoardData> LayerSplittingBoardGeneration(const BoardData& board, bool useSeed) {
    BoardData copy(board);
    const auto shuffle = [&](int seed) {
        LayerSplitter::LayerSplittingBoardShuffling(copy, seed);
        copy.CheckInteractableTiles();
    };
    // The hardest boards keep their palette rule through every retry.
    const int seedStep = copy.Difficulty == LevelDifficulty::VeryHard ? LayerSplitter::kPaletteRules : 1;

    copy.CheckInteractableTiles();
    shuffle(useSeed ? copy.Seed : kNoSeed);
    HintSolver solver(copy);
    int failures = 0;
    while (copy.HasAnyTileOnBoard()) {
        if (copy.IsTankFull()) {
            if (++failures > kMaxFailures)
                return std::nullopt;
            // The moves go back first, so that their tiles are on the board again and take part in
            // the new split.
            copy.UndoLastMoves(kMovesTakenBack);
            shuffle(OffsetSeed(copy.Seed, failures * seedStep));
            continue;
        }
        const TileList hint = solver.HintMove(false, copy.Seed, false);
        if (hint.empty())
            return std::nullopt;
        Play(copy, hint);
    }
    return copy;
}

} // namespace zolvane::BoardGenerator
