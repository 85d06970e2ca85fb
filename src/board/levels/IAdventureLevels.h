#pragma once

#include "framework/config/LevelsProgressionData.h"

#include <string_view>

namespace zolvane {

/// What the levels reader needs to know of the adventures.
class IAdventureLevels {
public:
    virtual ~IAdventureLevels() = default;

    /// Null when no adventure progression has that id.
    virtual const LevelsProgressionData::ProgressionData* GetProgressionData(std::string_view progressionId,
                                                                             int level) const = 0;
};

} // namespace zolvane
