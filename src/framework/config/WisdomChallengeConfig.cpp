/*
 * Finds a challenge event by its id, returning a pointer into `events`.
 */
#include "framework/config/WisdomChallengeConfig.h"

#include "framework/util/ListExtensions.h"

namespace zolvane {

const WisdomChallengeConfig::EventData* WisdomChallengeConfig::GetData(std::string_view id) const {
    return ListExtensions::FindBy(events, &EventData::id, id);
}

} // namespace zolvane
