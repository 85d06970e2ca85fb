/*
 * Defines the record of an install's origin, the variable that holds it and the event that
 * announces an update.
 */
#pragma once

#include "framework/bus/Event.h"
#include "framework/variables/ReactiveVariable.h"

namespace zolvane {

/// Where an install came from.
struct AttributionData {
    std::string network;
    std::string campaign;
    std::string siteid;
    // From here on the fields are optional, so a value that was not given stays distinct from an
    // empty one.
    std::optional<std::string> af_adset;
    std::optional<std::string> af_ad;
    std::optional<std::string> af_channel;
    std::optional<std::string> install_time;
    std::optional<std::string> deep_link_sub4;
    std::optional<std::string> deep_link_sub5;

    // The strings name the values in the archive and need to stay the same for stored records to
    // be read.
    void Fields(Archive& archive) {
        archive.Field("network", network);
        archive.Field("campaign", campaign);
        archive.Field("siteid", siteid);
        archive.Field("af_adset", af_adset);
        archive.Field("af_ad", af_ad);
        archive.Field("af_channel", af_channel);
        archive.Field("install_time", install_time);
        archive.Field("deep_link_sub4", deep_link_sub4);
        archive.Field("deep_link_sub5", deep_link_sub5);
    }

    // Compares all nine fields, including whether each optional one is present.
    bool operator==(const AttributionData&) const = default;
};

using AttributionDataVariable = ReactiveVariable<AttributionData>;

enum class AttributionState { Preliminary, Final, Updated };

struct AttributionEvents {
    /// The record is in the attribution variable by then.
    static constexpr Event<AttributionState, bool> OnAttributionUpdate{};
};

} // namespace zolvane
