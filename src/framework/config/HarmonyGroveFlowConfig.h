/*
 * Carries four switches, all off by default, which `Configurable` and `Fields` tie to the remote
 * record named by `kRemoteKey`.
 */
#pragma once

#include "framework/remote/Configurable.h"

namespace zolvane {

/// How the player is led into and through the grove.
struct HarmonyGroveFlowConfig {
    static constexpr std::string_view kRemoteKey = "harmony_grove_flow";

    bool hide_double_on_first_reward = false;
    bool button_mode_is_tap = false;
    bool enable_auto_next_level = false;
    bool enable_hg_tutorial = false;

    // The quoted names are the record's keys. Renaming a member is harmless, but changing its key
    // cuts it off from existing records.
    void Fields(Archive& archive) {
        archive.Field("hide_double_on_first_reward", hide_double_on_first_reward);
        archive.Field("button_mode_is_tap", button_mode_is_tap);
        archive.Field("enable_auto_next_level", enable_auto_next_level);
        archive.Field("enable_hg_tutorial", enable_hg_tutorial);
    }
};

using HarmonyGroveFlowVariable_Configurable = Configurable<HarmonyGroveFlowConfig>;

} // namespace zolvane
