/*
 * Builds the ads handler out of parts of the framework, interface, gameplay and analytics, and
 * then makes it known to them. The saved variables and the placements config are registered in the
 * constructor. What needs the canvas or the gameplay screen is left to the function given to
 * `AddScreens`.
 */
#include "app/wiring/Ads.h"

#include "app/wiring/Analytics.h"
#include "app/wiring/Framework.h"
#include "app/wiring/Gameplay.h"
#include "app/wiring/Interface.h"
#include "engine/Engine.h"
#include "shell/ads/MissingAdPopups.h"
#include "shell/helpers/GameplaySafeArea.h"

namespace zolvane {

// Members are built in the order the class declares them, so the variables and popup states passed
// to the handler exist before it does.
Ads::Ads(Engine& engine, Framework& framework, Interface& interface, Gameplay& gameplay, Analytics& analytics)
    : interstitialPlacements(engine.assets), noAdState(interface.uiSystem, "NoAd"),
      noConnectionState(interface.uiSystem, "NoConnection"),
      handler({
          .adsSystem = framework.ads,
          .uiSystem = interface.uiSystem,
          .internetReachabilitySystem = framework.reachability,
          .analyticsHandler = analytics.handler,
          .noAdsState = noAdState,
          .noConnectionState = noConnectionState,
          .gameState = interface.states.game,
          .totalInterstitialsShownVariable = totalInterstitialsShown,
          .totalRewardedShownByDayVariable = totalRewardedShownByDay,
          .levelsStartedInSessionVariable = gameplay.levelsStartedInSession,
          .interstitialPlacementsDataConfig = interstitialPlacements,
          .onSystemsInitializedEvent = framework.initializer.MainInitHandled,
          .onNoAdsStateChangedEvent = noAdsStateChanged,
      }) {
    framework.gameData.Add(totalInterstitialsShown, totalRewardedShownByDay);
    framework.remoteConfig.Add(interstitialPlacements);
    // A pointer to a member, so this object has to stay at its address for as long as the gameplay
    // manager may use it.
    gameplay.gameplayManager.peers.ads = &handler;
    interface.AddScreens([this, &gameplay](Node& canvas) {
        BuildMissingAdPopups(canvas, noAdState, noConnectionState);
        // The gameplay screen must have been built by the time this runs. The banner's height is a
        // function, so it is worked out at each call and not fixed here.
        gameplay.screen->safeArea.Add<GameplaySafeArea>([this] { return handler.GetBannerHeight(kCanvasHeight); });
    });
}

} // namespace zolvane
