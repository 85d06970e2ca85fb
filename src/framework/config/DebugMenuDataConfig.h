/*
 * Describes a remotely configurable record of two string lists, both empty by default.
 */
#pragma once

#include "framework/remote/Configurable.h"

namespace zolvane {

/// The attributions that a tester can choose from.
struct DebugMenuDataConfig {
    static constexpr std::string_view kRemoteKey = "debug_menu";

    // The two lists are independent: nothing here pairs a network with a campaign by position.
    std::vector<std::string> attribution_networks;
    std::vector<std::string> attribution_campaigns;

    // Each string is the name under which the archive knows the list.
    void Fields(Archive& archive) {
        archive.Field("attribution_networks", attribution_networks);
        archive.Field("attribution_campaigns", attribution_campaigns);
    }
};

using DebugMenuDataVariable_Configurable = Configurable<DebugMenuDataConfig>;

} // namespace zolvane
