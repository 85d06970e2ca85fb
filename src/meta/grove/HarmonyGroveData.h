#pragma once

#include "framework/variables/ReactiveVariable.h"

#include <algorithm>

namespace zolvane {

/// The player's garden, as it is saved.
struct HarmonyGroveData {
    /// An upgrade is a run of spending. It lasts until the stock is empty or the garden is finished.
    bool UpgradeInProgress = false;
    /// The stock: collected and not yet spent.
    int PlayerTiles = 0;
    /// Spent on the current expansion.
    int ActiveExpansionTiles = 0;
    /// Upgrades started. It picks the next threshold.
    int RequiredUpgradesReachedCount = 0;
    int TotalTilesSpent = 0;
    int TotalRewardsClaimed = 0;
    std::vector<std::string> CompletedExpansions;

    void Fields(Archive& archive) {
        archive.Field("UpgradeInProgress", UpgradeInProgress);
        archive.Field("PlayerTiles", PlayerTiles);
        archive.Field("ActiveExpansionTiles", ActiveExpansionTiles);
        archive.Field("RequiredUpgradesReachedCount", RequiredUpgradesReachedCount);
        archive.Field("TotalTilesSpent", TotalTilesSpent);
        archive.Field("TotalRewardsClaimed", TotalRewardsClaimed);
        archive.Field("CompletedExpansions", CompletedExpansions);
    }

    /// One bad count is not worth the whole garden, so it is mended and not refused.
    void Validate() {
        for (int* count : {&PlayerTiles, &ActiveExpansionTiles, &RequiredUpgradesReachedCount, &TotalTilesSpent,
                           &TotalRewardsClaimed})
            *count = std::max(*count, 0);
    }
};

using HarmonyGroveDataVariable = ReactiveVariable<HarmonyGroveData>;

} // namespace zolvane
