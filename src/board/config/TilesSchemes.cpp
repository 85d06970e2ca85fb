/*
 * Reads tile schemes and turns one into a list of drawable faces with their weights.
 */
#include "board/config/TilesSchemes.h"

#include "framework/util/ListExtensions.h"

#include <span>

namespace zolvane {

void TilesSchemes::Data::Fields(Archive& archive) {
    archive.Field("id", id);
    PerTileType::Fields(archive);
}

std::vector<TileDataSimplified> TilesSchemes::GetTilesInScheme(int id) const {
    const Data* scheme = ListExtensions::FindBy(schemes, &Data::id, id);
    if (!scheme)
        return {};
    // Going by the catalogue leaves out surplus weights, whose faces have no picture.
    std::vector<TileDataSimplified> faces;
    for (const TileDataSimplified& face : GameData::GetAllTiles()) {
        const std::span<const int> weights = scheme->For(face.Type);
        // Face values start at 1 and list entries at 0, so face 3 reads entry 2. With only two
        // weights, 3 <= 2 fails and the face is left out before the list is read.
        if (face.Value <= std::ssize(weights) && weights[face.Value - 1] > 0)
            faces.push_back({face.Type, face.Value, weights[face.Value - 1]});
    }
    return faces;
}

} // namespace zolvane
