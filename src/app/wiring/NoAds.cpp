/*
 * Ties the ad-free packs, their timer and their popups to one handler and makes that handler known
 * to the rest of the game. The constructor registers the saved and remote values, adds a condition
 * to the ads system and hands the handler to the gameplay manager. When ad-free days are awarded,
 * the timer view is reloaded a frame later, once the listeners called during the award have
 * returned. The queued builder makes the popups and adds the entry on the home screen.
 */
#include "app/wiring/NoAds.h"

#include "app/wiring/Ads.h"
#include "app/wiring/Framework.h"
#include "app/wiring/Gameplay.h"
#include "app/wiring/Guidance.h"
#include "app/wiring/Home.h"
#include "app/wiring/Interface.h"
#include "engine/Engine.h"
#include "engine/core/Waits.h"
#include "gameplay/screen/UIView_GameplayReady.h"
#include "shell/noads/NoAdsScreens.h"

namespace zolvane {

NoAds::NoAds(Engine& engine, Framework& framework, Interface& interface, Gameplay& gameplay, Ads& ads,
             Guidance& guidance, Home& home)
    : offersConfig(engine.assets), shortPack(framework.purchases, engine.assets, "iap_no_ads_short"),
      longPack(framework.purchases, engine.assets, "iap_no_ads_long"),
      foreverPack(framework.purchases, engine.assets, "iap_no_ads_forever"),
      removeAdsState(interface.uiSystem, "RemoveAds"), adsRemovedState(interface.uiSystem, "AdsRemoved"),
      handler({
          .iapSystem = framework.purchases,
          .noAdsTimer = timer,
          .hadNoAdsActive = hadNoAdsActive,
          .playerLevelVariable = framework.playerLevel,
          .totalInterstitialsShownVariable = ads.totalInterstitialsShown,
          .removeAdsPopupIndexVariable = popupIndex,
          .interstitialsAtLastOfferVariable = interstitialsAtLastOffer,
          .onNoAdsStateChanged = ads.noAdsStateChanged,
          .onSystemsInitialized = framework.initializer.MainInitHandled,
          .removeAdsState = removeAdsState,
          .adsRemovedState = adsRemovedState,
          .noAdsOffersConfig = offersConfig,
      }) {
    framework.gameData.Add(timer, hadNoAdsActive, popupIndex, interstitialsAtLastOffer);
    framework.remoteConfig.Add(offersConfig, shortPack.Config, longPack.Config, foreverPack.Config);
    // The ads system keeps a pointer to a member of this object, and the next line hands out the
    // handler's address, so a NoAds must not be moved or destroyed while either is in use.
    framework.ads.Config.noAdsConditions.push_back(&isTemporarilyActive);
    gameplay.gameplayManager.peers.noAds = &handler;
    // Days also come with the starter pack, and from purchases that no screen took.
    framework.purchases.DaysWithNoAdsAwarded.Subscribe(
        handler, [this](int) { CallNextFrame(handler, [this] { handler.ReloadTimerView(); }); });

    // home.screen is empty and guidance.gameplayReady null until their own builders have run, so
    // Home and Guidance must queue theirs before this one.
    interface.AddScreens([this, &framework, &interface, &ads, &guidance, &home](Node& canvas) {
        // Shared by the ads-removed popup and the home entry, so both draw on the same timer and
        // handler.
        const UIView_NoAdsTimer::References timerView{timer, handler, framework.localization};
        BuildRemoveAdsPopup(canvas, removeAdsState, handler, {shortPack, longPack, foreverPack},
                            {interface.showIngameLoading, interface.hideIngameLoading});
        BuildAdsRemovedPopup(canvas, adsRemovedState, removeAdsState, timerView);
        AddNoAdsEntry(*home.screen, handler, ads.noAdsStateChanged, framework.playerLevel, timerView);
        guidance.gameplayReady->peers.noAds = &handler;
    });
}

} // namespace zolvane
