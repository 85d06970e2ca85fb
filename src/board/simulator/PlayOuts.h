#pragma once

#include "board/model/BoardData.h"
#include "board/solver/HintSolver.h"
#include "board/solver/RemovalCosts.h"

#include <optional>

/// Measures how hard a board is by how often the solver, breaking its ties at random, clears it.
namespace zolvane::PlayOuts {

struct PercentRange {
    int low = 0;
    int high = 0;

    bool operator==(const PercentRange&) const = default;
};

/// A copy of the board, played until it is empty, the tank is full or there is no hint.
BoardData SimulateGameResult(const BoardData& data, bool useWinnableMoves);

/// Play-outs of one board, as a measure takes them. They all play on one copy, reset in place, and what the solver
/// works out about the board as it starts is worked out once for them all; each play-out is the same as
/// `SimulateGameResult`.
class Series {
public:
    /// The board must outlive the series and stay as it is.
    explicit Series(const BoardData& board) : _board(board) {}

    /// The played copy, until the next play-out.
    const BoardData& PlayOut(bool useWinnableMoves);

private:
    struct Copy {
        explicit Copy(const BoardData& board);
        // The solver keeps the board's address.
        Copy(const Copy&) = delete;
        Copy& operator=(const Copy&) = delete;

        BoardData board;
        /// Of the board as copied.
        RemovalCosts startPrices;
        HintSolver solver;
    };

    const BoardData& _board;
    std::optional<Copy> _copy;
};

/// The share of wins among `depth` play-outs, rounded down. Equal play-outs count once.
int GetWinnablePercent(const BoardData& board, int depth);

/// `Unknown` for a percent between the bands.
LevelDifficulty GetDifficulty(int percent);
/// What the seed search aims for. Unlike the bands, neighbouring ranges touch.
PercentRange GetDifficultyRange(LevelDifficulty difficulty);

} // namespace zolvane::PlayOuts
