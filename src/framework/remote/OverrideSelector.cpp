/*
 * Picks at most one override for a configurable and loads it. Each entry is tested in list order,
 * first its timing against the attribution state, then its named conditions, and the search ends
 * at the first that passes both. An unknown timing or condition name is reported and counts as not
 * met, so a later entry may still be chosen.
 */
#include "framework/remote/OverrideSelector.h"

#include "framework/remote/RemoteConfigLog.h"
#include "framework/util/ListExtensions.h"

namespace zolvane {
namespace {

// Indexed by the number of an `AttributionState`, so the order here must stay that of the enum.
constexpr std::array kStateNames{"Preliminary", "Final", "Updated"};

bool IsDue(const std::string& timing, AttributionState state) {
    // The only timing that also applies in a state other than preliminary and final.
    if (timing == "combined")
        return true;
    if (timing == "preliminary")
        return state == AttributionState::Preliminary;
    if (timing == "final")
        return state == AttributionState::Final;
    kRemoteConfigLog.Exception(
        std::invalid_argument("Unknown timing value: " + timing + ". Expected 'preliminary', 'final', or 'combined'."));
    return false;
}

} // namespace

void OverrideSelector::Apply(Variable& configurable, std::string_view overridesText, AttributionState state) const {
    ConfigOverridesData data;
    try {
        data = FromJson<ConfigOverridesData>(overridesText);
    } catch (const RecordError& error) {
        kRemoteConfigLog.Error("Failed to deserialize override value for {}: {}", configurable.Key(), error.what());
        return;
    }
    // The order in the list is the priority: if the second and third entries both apply, the third
    // is never looked at.
    const auto chosen = std::ranges::find_if(
        data.overrides, [&](const auto& each) { return Applies(each, configurable.Key(), state); });
    // With no match the configurable keeps the value it has.
    if (chosen != data.overrides.end())
        configurable.Serialized_Load(chosen->config.text);
}

bool OverrideSelector::Applies(const ConfigOverrideData& entry, const std::string& configName,
                               AttributionState state) const {
    if (!IsDue(entry.timing, state)) {
        kRemoteConfigLog.Info("Skipping {0} override for {1} timing, current state is {2}", configName, entry.timing,
                              kStateNames[static_cast<int>(state)]);
        return false;
    }
    // One condition is enough. An empty list yields false, so an entry without conditions never
    // applies.
    const bool isMet = std::ranges::any_of(entry.conditions, [this](const auto& name) { return IsConditionMet(name); });
    if (isMet)
        kRemoteConfigLog.Info("Conditions met for {0} override: {1}", configName, entry.name);
    else
        kRemoteConfigLog.Info("Conditions not met for {0} override: {1}", configName, entry.name);
    return isMet;
}

bool OverrideSelector::IsConditionMet(const std::string& name) const {
    if (const auto* condition = ListExtensions::FindBy(_conditions->conditions, &ConfigOverrideCondition::name, name))
        return condition->IsMet(_attribution.Value(), _isPayToEarnUser.Value());
    kRemoteConfigLog.Exception(std::invalid_argument("Condition " + name + " not found in ConfigOverrideConditionDB"));
    return false;
}

} // namespace zolvane
