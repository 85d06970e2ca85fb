/*
 * Gives the rewards handler the variables that it keeps pending rewards in, the rewards state and
 * the event for river race prizes. The constructor then registers the saved values and the two
 * remote configs. It queues no screens of its own.
 */
#include "app/wiring/Rewards.h"

#include "app/wiring/Framework.h"
#include "app/wiring/Interface.h"
#include "engine/Engine.h"

namespace zolvane {

Rewards::Rewards(Engine& engine, Framework& framework, Interface& interface)
    : progressRewardsConfig(engine.assets), delayNoAdOptionConfig(engine.assets),
      handler({
          .pendingRewardsVariable = pending,
          .pendingRewardsPlacementVariable = pendingPlacement,
          .pendingRewardsViewTypeVariable = pendingViewType,
          .pendingRewardsSourceVariable = pendingSource,
          .displacedRewardsVariable = displaced,
          .rewardsState = interface.states.rewards,
          .onSystemsInitializedEvent = framework.initializer.MainInitHandled,
          .riverRaceRewardsEvent = riverRaceRewards,
      }) {
    // The rewards are saved along with their placement, view type and source, so that a restart
    // can restore them together.
    framework.gameData.Add(pending, pendingPlacement, pendingViewType, pendingSource, displaced);
    framework.remoteConfig.Add(progressRewardsConfig, delayNoAdOptionConfig);
}

} // namespace zolvane
