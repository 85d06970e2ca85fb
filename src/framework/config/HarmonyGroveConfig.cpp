/*
 * Finds an expansion by id; the result points into the config's own list, so it must not outlive
 * that list or a change to it.
 */
#include "framework/config/HarmonyGroveConfig.h"

#include "framework/util/ListExtensions.h"

namespace zolvane {

const HarmonyGroveConfig::Expansion* HarmonyGroveConfig::GetData(std::string_view id) const {
    return ListExtensions::FindBy(expansions, &Expansion::id, id);
}

} // namespace zolvane
