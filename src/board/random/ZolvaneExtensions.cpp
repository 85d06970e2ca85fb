#include "board/random/ZolvaneExtensions.h"

#include "board/random/Chance.h"
#include "engine/core/Random.h"

namespace zolvane::ZolvaneExtensions {

const TileDataSimplified* RandomByWeight(const std::vector<TileDataSimplified>& tiles) {
    const int total = TotalWeight(tiles, &TileDataSimplified::Weight);
    // A list that weighs nothing, such as the whole catalogue, would otherwise always give its first entry.
    if (total == 0 && !tiles.empty())
        return &tiles[RandomRange(0, static_cast<int>(tiles.size()))];
    std::int64_t draw = RandomRange(0, total + 1);
    for (const TileDataSimplified& tile : tiles) {
        draw -= tile.Weight;
        if (draw <= 0)
            return &tile;
    }
    return ListExtensions::Random(std::vector<const TileDataSimplified*>());
}

} // namespace zolvane::ZolvaneExtensions
