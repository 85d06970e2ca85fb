#pragma once

#include "board/tiles/TileData.h"

namespace zolvane {

class BoardData;

/// The triple that best makes room in the tank: tiles that are in it, and free ones that complete them. When there is
/// no such triple it is the board's hint, which may be empty.
TileList GetClearBarTiles(const BoardData& board);

} // namespace zolvane
