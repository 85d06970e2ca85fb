#pragma once

#include "board/tiles/TileData.h"

namespace zolvane {

class BoardData;

namespace FireworkTargets {

/// A target for each of the three rockets: one frozen tile three times, or a triple to clear, or none at all.
/// Special tiles come before plain ones, and hinted tiles are left to the player.
TileList Choose(const BoardData& board);

} // namespace FireworkTargets

} // namespace zolvane
