#pragma once

#include "framework/attribution/AttributionData.h"
#include "framework/remote/Configurable.h"

namespace zolvane {

/// A named test of the install attribution. A pattern is a text to look for, several joined by "|", or "*".
struct ConfigOverrideCondition {
    std::string name;
    std::string network;
    std::string campaign;
    std::string site_id;
    std::optional<bool> oldIsPayToEarnUser;

    bool IsMet(const AttributionData& attribution, bool isPayToEarnUser) const;
    void Fields(Archive& archive);
};

struct ConfigOverrideConditionDB {
    static constexpr std::string_view kRemoteKey = "config_override_conditions";

    std::vector<ConfigOverrideCondition> conditions;

    void Fields(Archive& archive) { archive.Field("conditions", conditions); }
};

using ConfigOverrideConditionsVariable = Configurable<ConfigOverrideConditionDB>;

/// Another value of a configurable, for the players who meet any one of the conditions.
struct ConfigOverrideData {
    std::string name;
    std::vector<std::string> conditions;
    /// "preliminary", "final" or "combined": at which state of the attribution it applies.
    std::string timing;
    /// A complete record of the configurable's type.
    RawJson config;

    void Fields(Archive& archive);
};

struct ConfigOverridesData {
    std::vector<ConfigOverrideData> overrides;

    void Fields(Archive& archive) { archive.Field("overrides", overrides); }
};

} // namespace zolvane
