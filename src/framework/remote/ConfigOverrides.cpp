/*
 * Tests a player's attribution against the patterns of a condition, and names the record fields of
 * conditions and overrides.
 */
#include "framework/remote/ConfigOverrides.h"

#include "framework/util/StringExtensions.h"

#include <algorithm>

namespace zolvane {
namespace {

bool Matches(const std::string& pattern, const std::string& value) {
    // An empty pattern sets no limit, so a condition fills in only the fields it cares about.
    if (pattern.empty() || pattern == "*")
        return true;
    // Both sides are lower-cased and a part may lie anywhere in the value: "Net|abc" matches
    // "MyNetwork" through "net".
    const std::string lowerValue = StringExtensions::ToLower(value);
    // An empty part, as a stray "|" leaves, is in every value and would give the override to every player.
    return std::ranges::any_of(StringExtensions::SplitNonEmpty(StringExtensions::ToLower(pattern), '|'),
                               [&](const std::string& part) { return lowerValue.find(part) != std::string::npos; });
}

} // namespace

bool ConfigOverrideCondition::IsMet(const AttributionData& attribution, bool isPayToEarnUser) const {
    // All four tests must hold. An unset flag falls back to the player's own value, which equals
    // itself, so it excludes nobody.
    return Matches(network, attribution.network) && Matches(campaign, attribution.campaign) &&
           Matches(site_id, attribution.siteid) && oldIsPayToEarnUser.value_or(isPayToEarnUser) == isPayToEarnUser;
}

void ConfigOverrideCondition::Fields(Archive& archive) {
    archive.Field("name", name);
    archive.Field("network", network);
    archive.Field("campaign", campaign);
    archive.Field("site_id", site_id);
    archive.Field("oldIsPayToEarnUser", oldIsPayToEarnUser);
}

void ConfigOverrideData::Fields(Archive& archive) {
    archive.Field("name", name);
    archive.Field("conditions", conditions);
    archive.Field("timing", timing);
    archive.Field("config", config);
}

} // namespace zolvane
