#pragma once

#include "framework/remote/Configurable.h"

namespace zolvane {

/// When the game plays the last tiles of a board by itself.
struct AutoCompleteData {
    static constexpr std::string_view kRemoteKey = "auto_complete";

    bool enabled = false;
    int min_level = 0;
    int max_tiles = 0;

    void Fields(Archive& archive) {
        archive.Field("enabled", enabled);
        archive.Field("min_level", min_level);
        archive.Field("max_tiles", max_tiles);
    }
};

using AutoCompleteDataVariable_Configurable = Configurable<AutoCompleteData>;

} // namespace zolvane
