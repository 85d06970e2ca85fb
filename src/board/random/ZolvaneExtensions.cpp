#include "board/random/ZolvaneExtensions.h"

#include "board/random/Chance.h"

namespace zolvane::ZolvaneExtensions {

const TileDataSimplified* RandomByWeight(const std::vector<TileDataSimplified>& tiles) {
    std::int64_t draw = RandomRange(0, TotalWeight(tiles, &TileDataSimplified::Weight) + 1);
    for (const TileDataSimplified& tile : tiles) {
        draw -= tile.Weight;
        if (draw <= 0)
            return &tile;
    }
    return ListExtensions::Random(std::vector<const TileDataSimplified*>());
}

} // namespace zolvane::ZolvaneExtensions
