#pragma once

#include "framework/remote/Configurable.h"

namespace zolvane {

/// When the tutorial steps in to help a new player empty a filling tank.
struct ClearBarTutorialDataConfig {
    static constexpr std::string_view kRemoteKey = "clear_bar_tutorial";

    int max_level = 0;
    int empty_slots = 0;
    int triplets_force_clear = 0;
    int max_extra_hints = 0;

    void Fields(Archive& archive) {
        archive.Field("max_level", max_level);
        archive.Field("empty_slots", empty_slots);
        archive.Field("triplets_force_clear", triplets_force_clear);
        archive.Field("max_extra_hints", max_extra_hints);
    }
};

using ClearBarTutorialDataVariable_Configurable = Configurable<ClearBarTutorialDataConfig>;

} // namespace zolvane
