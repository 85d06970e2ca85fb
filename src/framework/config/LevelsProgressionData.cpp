/*
 * Picks a level's entry by id from the opening, or else by position from the repeating list.
 */
#include "framework/config/LevelsProgressionData.h"

#include "framework/util/ListExtensions.h"

namespace zolvane {

const LevelsProgressionData::ProgressionData* LevelsProgressionData::GetProgressionData(int level) const {
    if (const auto* entry = ListExtensions::FindBy(onboarding, &ProgressionData::id, level))
        return entry;
    if (after_onboarding.empty())
        return nullptr;
    // With 10 opening entries and 3 after them, level 11 gives 0, level 13 gives 2 and level 14
    // gives 3 % 3 = 0 again. The floor of 0 keeps the index valid for a low level that the opening
    // lacks.
    const auto levelsPastOpening = std::max<std::int64_t>(level - std::ssize(onboarding) - 1, 0);
    return &after_onboarding[levelsPastOpening % std::ssize(after_onboarding)];
}

} // namespace zolvane
