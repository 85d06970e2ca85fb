#pragma once

#include "framework/remote/Configurable.h"

namespace zolvane {

/// When the daily challenge opens, and where its boards come from. The difficulty is given by name.
struct DailyChallengeConfig {
    static constexpr std::string_view kRemoteKey = "daily_challenge";

    bool enabled = false;
    int unlock_level = 0;
    std::vector<int> buckets;
    std::string difficulty;

    void Fields(Archive& archive) {
        archive.Field("enabled", enabled);
        archive.Field("unlock_level", unlock_level);
        archive.Field("buckets", buckets);
        archive.Field("difficulty", difficulty);
    }
};

using DailyChallengeVariable_Configurable = Configurable<DailyChallengeConfig>;

} // namespace zolvane
