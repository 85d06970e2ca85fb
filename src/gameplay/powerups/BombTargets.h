#pragma once

#include "board/tiles/TileData.h"

namespace zolvane {

class BoardData;

/// Which tiles the bomb matches. A list of fewer than three means that it found none.
namespace BombTargets {

/// In an adventure a triple with an objective tile, if there is one; otherwise `AnyTriple`.
TileList Choose(const BoardData& board);

/// Completes the largest group of the tank, or else the largest group of free tiles, with tiles from any layer.
TileList AnyTriple(const BoardData& board);

} // namespace BombTargets

} // namespace zolvane
