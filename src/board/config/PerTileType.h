#pragma once

#include "board/tiles/GameData.h"
#include "engine/storage/Archive.h"

#include <array>
#include <span>
#include <vector>

namespace zolvane {

/// The lists that a record keeps for each type of the tile catalogue.
template <typename T>
struct PerTileType {
    std::vector<T> dots;
    std::vector<T> bamboos;
    std::vector<T> symbols;
    std::vector<T> winds;
    std::vector<T> dragons;
    std::vector<T> flowers;
    std::vector<T> seasons;

    /// Empty for a type outside the catalogue.
    std::span<const T> For(TileType type) const {
        const std::array lists{&dots, &bamboos, &symbols, &winds, &dragons, &flowers, &seasons};
        const auto index = static_cast<size_t>(type);
        return index < lists.size() ? *lists[index] : std::span<const T>();
    }

    void Fields(Archive& archive) {
        archive.Field("dots", dots);
        archive.Field("bamboos", bamboos);
        archive.Field("symbols", symbols);
        archive.Field("winds", winds);
        archive.Field("dragons", dragons);
        archive.Field("flowers", flowers);
        archive.Field("seasons", seasons);
    }
};

} // namespace zolvane
