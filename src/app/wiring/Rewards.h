#pragma once

#include "framework/config/DelayNoAdOptionData.h"
#include "shell/rewards/ProgressRewardsHandler.h"
#include "shell/rewards/RewardsHandler.h"

namespace zolvane {

class Engine;
struct Framework;
struct Interface;

/// The pending rewards and the chests that won levels earn.
struct Rewards {
    Rewards(Engine& engine, Framework& framework, Interface& interface);

    /// The river race raises it when its prizes are due.
    ItemEntryArrayEvent riverRaceRewards;

    // Saved
    ItemEntryArrayVariable pending{"PendingRewards"};
    StringVariable pendingPlacement{"PendingRewards_Placement"};
    IntVariable pendingViewType{"PendingRewards_ViewType"};
    StringVariable pendingSource{"PendingRewards_Source"};
    PendingRewardsVariable displaced{"PendingRewards_Displaced"};

    ProgressRewardsVariable_Configurable progressRewardsConfig;
    DelayNoAdOptionDataVariable_Configurable delayNoAdOptionConfig;

    RewardsHandler handler;
    ProgressRewardsHandler progressRewards{progressRewardsConfig, handler};
};

} // namespace zolvane
