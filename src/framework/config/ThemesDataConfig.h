#pragma once

#include "framework/remote/Configurable.h"

namespace zolvane {

/// The theme of a player who has not chosen one.
struct ThemesDataConfig {
    static constexpr std::string_view kRemoteKey = "themes";

    int default_background = 0;
    int default_tile_face = 0;

    void Fields(Archive& archive) {
        archive.Field("default_background", default_background);
        archive.Field("default_tile_face", default_tile_face);
    }
};

using ThemesDataVariable_Configurable = Configurable<ThemesDataConfig>;

} // namespace zolvane
