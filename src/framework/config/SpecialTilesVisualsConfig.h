#pragma once

#include "framework/remote/Configurable.h"

namespace zolvane {

/// Whether the seasons, and the flowers, all show one face instead of four.
struct SpecialTilesVisualsConfig {
    static constexpr std::string_view kRemoteKey = "special_tiles_visuals";

    bool only_one_tile_for_seasons = false;
    bool only_one_tile_for_flowers_season = false;

    void Fields(Archive& archive) {
        archive.Field("only_one_tile_for_seasons", only_one_tile_for_seasons);
        archive.Field("only_one_tile_for_flowers_season", only_one_tile_for_flowers_season);
    }
};

using SpecialTilesVisualsVariable_Configurable = Configurable<SpecialTilesVisualsConfig>;

} // namespace zolvane
