#pragma once

#include "framework/config/LevelsProgressionData.h"
#include "framework/remote/Configurable.h"

namespace zolvane {

/// The level progressions of the adventures.
struct LevelsProgressionVariationsData {
    static constexpr std::string_view kRemoteKey = "levels_progression_variations";

    std::vector<LevelsProgressionData> data;

    /// Null if no variation has that id.
    const LevelsProgressionData* GetData(std::string_view variationId) const;

    void Fields(Archive& archive) { archive.Field("data", data); }
};

using LevelsProgressionVariationsVariable_Configurable = Configurable<LevelsProgressionVariationsData>;

} // namespace zolvane
