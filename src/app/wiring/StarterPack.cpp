/*
 * Wires the starter pack, from its purchase and timer to its popup and its entry on the home
 * screen. The handler gets the purchase history, the player's level and the saved timer and
 * counters, and the constructor registers those it owns along with the pack's remote config. The
 * queued builder then creates the popup and the entry, and points the gameplay-ready view at the
 * handler.
 */
#include "app/wiring/StarterPack.h"

#include "app/wiring/Analytics.h"
#include "app/wiring/Framework.h"
#include "app/wiring/Guidance.h"
#include "app/wiring/Home.h"
#include "app/wiring/Interface.h"
#include "app/wiring/NoAds.h"
#include "engine/Engine.h"
#include "gameplay/screen/UIView_GameplayReady.h"
#include "shell/starterpack/StarterPackScreens.h"

namespace zolvane {

// The pack is built with the handler of NoAds, so NoAds must be constructed first and outlive this
// object.
StarterPack::StarterPack(Engine& engine, Framework& framework, Interface& interface, Analytics& analytics,
                         Guidance& guidance, Home& home, NoAds& noAds)
    : pack(framework.purchases, engine.assets, noAds.handler), state(interface.uiSystem, "StarterPack"),
      handler({
          .onMainInitHandled = framework.initializer.MainInitHandled,
          .analyticsHandler = analytics.handler,
          .purchasesDataVariable = framework.purchaseData.history,
          .playerLevelVariable = framework.playerLevel,
          .timerVariable = timer,
          .totalStarterPacksShownVariable = shownCount,
          .starterPackShownTimeVariable = shownTime,
          .config = pack,
          .starterPackState = state,
      }) {
    framework.gameData.Add(timer, shownCount, shownTime);
    framework.remoteConfig.Add(pack.Config);
    interface.AddScreens([this, &framework, &interface, &guidance, &home, &noAds](Node& canvas) {
        BuildStarterPackPopup(
            canvas, state, {handler, noAds.handler, pack, {interface.showIngameLoading, interface.hideIngameLoading}},
            timer, framework.localization);
        // Needs the home screen in place, and the line after this call needs
        // guidance.gameplayReady to be set, so Home and Guidance must have queued their builders
        // earlier.
        AddStarterPackEntry(*home.screen, {timer, framework.playerLevel, handler, framework.purchaseData.history},
                            framework.localization);
        guidance.gameplayReady->peers.starterPack = &handler;
    });
}

} // namespace zolvane
