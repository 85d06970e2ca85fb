#pragma once

#include "engine/storage/Archive.h"

#include <string>
#include <vector>

namespace zolvane {

/// The tiles of a board that show one set of alternative faces.
struct TileSetData {
    /// Empty for the standard faces.
    std::string TileSet;
    std::vector<int> IDs;

    bool operator==(const TileSetData&) const = default;

    void Fields(Archive& archive) {
        archive.Field("TileSet", TileSet);
        archive.Field("IDs", IDs);
    }
};

} // namespace zolvane
