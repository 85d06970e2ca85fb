#pragma once

#include "board/model/BoardRecord.h"
#include "board/tiles/TileState.h"

#include <vector>

namespace zolvane::BoardInvariants {

/// Throws `RecordError` at the first thing that the rules and the views rely on and that does not hold.
void Check(const BoardRecord& board, const std::vector<TileState>& tiles);

} // namespace zolvane::BoardInvariants
