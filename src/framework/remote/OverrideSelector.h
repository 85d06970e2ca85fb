#pragma once

#include "framework/remote/ConfigOverrides.h"
#include "framework/variables/Variables.h"

namespace zolvane {

/// Decides which of a configurable's overrides, if any, is meant for this player.
class OverrideSelector {
public:
    OverrideSelector(const ConfigOverrideConditionsVariable& conditions, const AttributionDataVariable& attribution,
                     const BoolVariable& isPayToEarnUser)
        : _conditions(conditions), _attribution(attribution), _isPayToEarnUser(isPayToEarnUser) {}

    /// Loads the first override that applies. Overrides that cannot be read are logged and change nothing.
    void Apply(Variable& configurable, std::string_view overridesText, AttributionState state) const;

private:
    bool Applies(const ConfigOverrideData& entry, const std::string& configName, AttributionState state) const;
    bool IsConditionMet(const std::string& name) const;

    const ConfigOverrideConditionsVariable& _conditions;
    const AttributionDataVariable& _attribution;
    const BoolVariable& _isPayToEarnUser;
};

} // namespace zolvane
