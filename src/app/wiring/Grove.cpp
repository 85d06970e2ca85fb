/*
 * Sets up the garden's rules and ties them to the rest of the game. The handler works on the saved
 * data, the configs and the loaded map. Three links are made afterwards: the gameplay manager gets
 * a pointer to the handler, reward claims are passed on to it, and analytics gets a function that
 * reports the garden's progress.
 */
#include "app/wiring/Grove.h"

#include "app/wiring/Analytics.h"
#include "app/wiring/Framework.h"
#include "app/wiring/Gameplay.h"
#include "app/wiring/Interface.h"
#include "app/wiring/Rewards.h"
#include "engine/Engine.h"

namespace zolvane {

// `map` has to stay declared before `handler`, which is given the map's expansions while it is
// being constructed.
Grove::Grove(Engine& engine, Framework& framework, Interface& interface, Gameplay& gameplay, Rewards& rewards,
             Analytics& analytics)
    : config(engine.assets), flowConfig(engine.assets), extraTilesConfig(engine.assets),
      map(GroveMapData::Load(engine.assets)), handler({
                                                  .expansionsByArea = map.ExpansionsByArea(),
                                                  .analyticsHandler = analytics.handler,
                                                  .onMainInitializedEvent = framework.initializer.MainInitHandled,
                                                  .boardManager = gameplay.boardManager,
                                                  .harmonyGroveDataVariable = data,
                                                  .playerLevelVariable = framework.playerLevel,
                                                  .debugFillTilesVariable = debugFillTiles,
                                                  .mainState = interface.states.grove,
                                                  .harmonyGroveConfig = config,
                                                  .harmonyGroveFlowConfig = flowConfig,
                                              }) {
    framework.gameData.Add(data, debugFillTiles);
    framework.remoteConfig.Add(config, flowConfig, extraTilesConfig);

    gameplay.gameplayManager.peers.harmonyGrove = &handler;
    // Claims from every placement arrive here. Those with another placement are dropped, so the
    // garden reacts to its own rewards only.
    rewards.handler.OnRewardsClaimed.Subscribe(*this, [this](const std::string& placement) {
        if (placement == HarmonyGroveHandler::RewardsPlacement)
            handler.OnRewardsClaimed();
    });
    // The facts are worked out afresh at each call. With three completed expansions the count is 3
    // and the last id is the third in the list. The check for an empty list is needed because
    // `back()` on an empty vector is undefined.
    analytics.handler.sources.grove = [this] {
        const std::vector<std::string>& completed = data->CompletedExpansions;
        return GroveFacts{.expansionsComplete = static_cast<int>(completed.size()),
                          .totalTilesSpent = data->TotalTilesSpent,
                          .lastExpansionId = completed.empty() ? "" : completed.back(),
                          .canGoBack = handler.AllowBackButton()};
    };
}

} // namespace zolvane
