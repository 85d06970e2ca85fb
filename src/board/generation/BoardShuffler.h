#pragma once

#include "board/model/BoardData.h"

#include <vector>

/// Shuffles by swapping cells. A negative seed shuffles unseeded.
///
/// With a seed, every swap of a pass picks the same partner, so the tiles hardly mix. That is what the easy
/// difficulties are made of, and what their stored seeds reproduce.
namespace zolvane::BoardShuffler {

/// Shuffles the tiles on the board, apart from the frozen and the skipped ones.
void ShuffleBoard(BoardData& board, int seed, const std::vector<int>& skipTileIds);
void ShuffleTiles(const TileList& tiles, int seed);
/// The whole triples among the tiles, key by key.
std::vector<TileList> GetLayerTriples(const TileList& layerTiles);

} // namespace zolvane::BoardShuffler
