#pragma once

#include "board/model/BoardData.h"

/// Measures how hard a board is by how often the solver, breaking its ties at random, clears it.
namespace zolvane::PlayOuts {

struct PercentRange {
    int low = 0;
    int high = 0;

    bool operator==(const PercentRange&) const = default;
};

/// A copy of the board, played until it is empty, the tank is full or there is no hint.
BoardData SimulateGameResult(const BoardData& data, bool useWinnableMoves);
/// The share of wins among `depth` play-outs, rounded down. Equal play-outs count once.
int GetWinnablePercent(const BoardData& board, int depth);

/// `Unknown` for a percent between the bands.
LevelDifficulty GetDifficulty(int percent);
/// What the seed search aims for. Unlike the bands, neighbouring ranges touch.
PercentRange GetDifficultyRange(LevelDifficulty difficulty);

} // namespace zolvane::PlayOuts
