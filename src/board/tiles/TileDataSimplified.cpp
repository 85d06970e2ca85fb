/*
 * Draws a face value, from 1, within the range of its type.
 */
#include "board/tiles/TileDataSimplified.h"

#include "board/tiles/GameData.h"
#include "engine/core/Random.h"

namespace zolvane {

// Throws `std::out_of_range` for daily and firework tiles.
int TileDataSimplified::GetRandomValue() const {
    return RandomRange(1, GameData::GetMaxValueForTileType(Type) + 1);
}

} // namespace zolvane
