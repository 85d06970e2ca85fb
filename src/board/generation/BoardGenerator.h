#pragma once

#include "board/model/BoardData.h"

#include <optional>

/// Finds cells for a board's tiles by letting the solver play a copy, and shuffling what is left whenever it gets
/// stuck. The result is that played-out copy, for `BoardData::SetWinnableBoardData`; none after too many shuffles.
///
/// The seeds in the level lines were chosen with exactly these steps: any change alters every stored level.
namespace zolvane::BoardGenerator {

/// Shuffles when there is no hint. Ice and floating items keep their cells. A copy whose tank filled counts too.
std::optional<BoardData> GenerateWinnableBoard(const BoardData& board, bool useSeed, bool removeIce);

/// Splits triples over the layers, and takes back three moves and splits again when the tank fills.
std::optional<BoardData> LayerSplittingBoardGeneration(const BoardData& board, bool useSeed);

} // namespace zolvane::BoardGenerator
