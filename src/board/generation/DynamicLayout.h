#pragma once

#include "board/levels/LevelData.h"
#include "board/model/BoardData.h"

namespace zolvane::DynamicLayout {

/// Decides which cells of a dynamic level hold equal tiles. The board comes with tile i on cell i of the level; it
/// leaves with its tiles moved and its `WinnableMoves`, and the level with a group and a face for each kind.
void InitializeDynamicData(BoardData& board, LevelData& level);

} // namespace zolvane::DynamicLayout
