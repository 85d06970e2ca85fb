/*
 * Ties the configured entries to the `PowerUps` enum by comparing names with `KeyOf`.
 */
#include "framework/config/PowerUpsData.h"

#include "framework/util/StringExtensions.h"

#include <algorithm>

namespace zolvane {

bool PowerUpsData::PowerUpData::Is(PowerUps powerUp) const {
    return StringExtensions::EqualsIgnoringCase(name, KeyOf(powerUp));
}

// If two entries carry the same name, the first one wins. The pointer is into `power_ups`.
const PowerUpsData::PowerUpData* PowerUpsData::Get(PowerUps powerUp) const {
    const auto found = std::ranges::find_if(power_ups, [&](const PowerUpData& each) { return each.Is(powerUp); });
    return found == power_ups.end() ? nullptr : &*found;
}

} // namespace zolvane
