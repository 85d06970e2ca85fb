#pragma once

#include "framework/items/ItemEntry.h"
#include "framework/remote/Configurable.h"

#include <algorithm>

namespace zolvane {

/// The chests earned every few levels: a fixed opening, then a list that repeats.
struct ProgressRewardsConfig {
    static constexpr std::string_view kRemoteKey = "progress_rewards";

    struct Reward {
        int levels = 0;
        ItemEntryArray rewards;
        int ad_reward_multiplier = 0;

        void Fields(Archive& archive) {
            archive.Field("levels", levels);
            archive.Field("rewards", rewards);
            archive.Field("ad_reward_multiplier", ad_reward_multiplier);
        }
    };

    bool enabled = false;
    int unlock_level = 0;
    std::vector<Reward> onboarding;
    std::vector<Reward> after_onboarding;

    int UnlockLevel() const { return std::max(unlock_level, 1); }
    /// The player level counts from 0, the unlock level from 1.
    bool IsAvailable(int playerLevel) const { return enabled && playerLevel >= UnlockLevel() - 1; }

    void Fields(Archive& archive) {
        archive.Field("enabled", enabled);
        archive.Field("unlock_level", unlock_level);
        archive.Field("onboarding", onboarding);
        archive.Field("after_onboarding", after_onboarding);
    }
};

using ProgressRewardsVariable_Configurable = Configurable<ProgressRewardsConfig>;

} // namespace zolvane
