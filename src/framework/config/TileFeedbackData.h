#pragma once

#include "framework/remote/Configurable.h"

namespace zolvane {

/// The last player levels at which the game explains why a tapped tile cannot be taken, for each reason.
struct TileFeedbackData {
    static constexpr std::string_view kRemoteKey = "tile_feedback";

    int locked_sides = 0;
    int locked_top = 0;

    void Fields(Archive& archive) {
        archive.Field("locked_sides", locked_sides);
        archive.Field("locked_top", locked_top);
    }
};

using TileFeedbackDataVariable_Configurable = Configurable<TileFeedbackData>;

} // namespace zolvane
