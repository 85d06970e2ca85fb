#pragma once

#include "framework/remote/Configurable.h"

namespace zolvane {

/// The nudge towards a power-up for a player who hesitates. The time is in seconds.
struct CallToActionData {
    static constexpr std::string_view kRemoteKey = "call_to_action";

    bool enable = false;
    int time_before_showing = 0;
    bool first_use_only = false;

    void Fields(Archive& archive) {
        archive.Field("enable", enable);
        archive.Field("time_before_showing", time_before_showing);
        archive.Field("first_use_only", first_use_only);
    }
};

using CallToActionDataVariable_Configurable = Configurable<CallToActionData>;

} // namespace zolvane
