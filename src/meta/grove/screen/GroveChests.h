#pragma once

#include "framework/items/ItemEntry.h"

namespace zolvane {

class AnalyticsHandler;
class HarmonyGroveHandler;
class RewardsHandler;

/// The chests that end an upgrade: one for each expansion it completed, or else the upgrade's own.
class GroveChests {
public:
    GroveChests(const HarmonyGroveHandler& harmonyGroveHandler, RewardsHandler& rewardsHandler,
                AnalyticsHandler& analyticsHandler);

    /// Its chest is saved now, so that leaving the game before the upgrade ends does not lose it.
    void OnExpansionCompleted();
    void Open();

private:
    const HarmonyGroveHandler& _harmonyGroveHandler;
    RewardsHandler& _rewardsHandler;
    AnalyticsHandler& _analyticsHandler;
    std::vector<ItemEntryArray> _expansionChests;
};

} // namespace zolvane
