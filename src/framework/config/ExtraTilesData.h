#pragma once

#include "framework/remote/Configurable.h"

namespace zolvane {

/// The offer to multiply a level's grove tiles for an ad.
struct ExtraTilesData {
    static constexpr std::string_view kRemoteKey = "extra_tiles";

    bool enabled = false;
    int level_unlock = 0;
    int extra_tiles_multiplier = 0;

    void Fields(Archive& archive) {
        archive.Field("enabled", enabled);
        archive.Field("level_unlock", level_unlock);
        archive.Field("extra_tiles_multiplier", extra_tiles_multiplier);
    }
};

using ExtraTilesDataVariable_Configurable = Configurable<ExtraTilesData>;

} // namespace zolvane
