#pragma once

#include "board/config/PerTileType.h"
#include "framework/remote/Configurable.h"

#include <vector>

namespace zolvane {

/// Which faces a generated level may draw, and how likely each is.
struct TilesSchemes {
    static constexpr std::string_view kRemoteKey = "tiles_schemes";

    /// Entry i of a type's list is the weight of its face i + 1. A weight of 0 or less leaves the face out.
    struct Data : PerTileType<int> {
        int id = 0;

        void Fields(Archive& archive);
    };

    std::vector<Data> schemes;

    /// None for an unknown id.
    std::vector<TileDataSimplified> GetTilesInScheme(int id) const;

    void Fields(Archive& archive) { archive.Field("schemes", schemes); }
};

using TilesSchemesVariable_Configurable = Configurable<TilesSchemes>;

} // namespace zolvane
