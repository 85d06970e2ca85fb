/*
 * Wires two offers made within a level: a popup that gives power-ups for an ad, and a shuffles
 * pack sold on the no-moves screen. The constructor registers the saved and remote values and
 * bundles what the popup needs, including the event in Guidance that asks for it. The queued
 * builder then makes that popup and the testers' ad history, and adds the pack to the screen that
 * Guidance points to.
 */
#include "app/wiring/LevelOffers.h"

#include "app/wiring/Ads.h"
#include "app/wiring/Analytics.h"
#include "app/wiring/Framework.h"
#include "app/wiring/Gameplay.h"
#include "app/wiring/Guidance.h"
#include "app/wiring/Interface.h"
#include "app/wiring/Rewards.h"
#include "engine/Engine.h"
#include "gameplay/nomoves/NoMovesScreen.h"
#include "shell/adoffers/SpecialAdOfferScreens.h"
#include "shell/purchases/PackSeller.h"

namespace zolvane {

LevelOffers::LevelOffers(Engine& engine, Framework& framework, Interface& interface, Gameplay& gameplay,
                         Rewards& rewards, Analytics& analytics, Ads& ads, Guidance& guidance)
    : specialAdOffersConfig(engine.assets), shufflesPack(framework.purchases, engine.assets, "iap_shuffles"),
      specialAdOfferState(interface.uiSystem, "SpecialAdOffer"),
      adHistoryDebugState(interface.uiSystem, "DebugAdHistory") {
    framework.gameData.Add(lastSpecialAdOfferLevel);
    framework.remoteConfig.Add(specialAdOffersConfig, shufflesPack.Config);

    const UIBehaviour_SpecialAdOffer::References references{
        .adsDisplayHandler = ads.handler,
        .analyticsHandler = analytics.handler,
        .rewardsHandler = rewards.handler,
        .inputsHandler = gameplay.inputs,
        .specialAdOffersConfig = specialAdOffersConfig,
        .onTryShowSpecialAdOffersEvent = guidance.tryShowSpecialAdOffers,
        .playerLevelVariable = framework.playerLevel,
        .totalRewardedShownByDayVariable = ads.totalRewardedShownByDay,
        .lastSpecialAdOfferLevelVariable = lastSpecialAdOfferLevel,
    };
    // The bundle is captured by copy because it is a local that is gone when the builder runs. The
    // wiring structs are captured by reference and must still be alive then.
    interface.AddScreens([this, &framework, &interface, &ads, &guidance, references](Node& canvas) {
        BuildSpecialAdOfferPopup(canvas, specialAdOfferState, references);
        BuildAdHistoryDebugPopup(canvas, adHistoryDebugState, ads.totalRewardedShownByDay);
        // guidance.noMoves starts as null and is dereferenced here, so the builder that sets it
        // has to be queued before this one.
        AddShufflesPack(*guidance.noMoves, shufflesPack, framework.playerLevel,
                        {interface.showIngameLoading, interface.hideIngameLoading});
    });
}

} // namespace zolvane
