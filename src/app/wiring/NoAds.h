/*
 * Holds the state behind playing without ads, from saved values and configured packs to the popup
 * states and the handler that works on them. Members are built from top to bottom and later ones
 * are given earlier ones, so their order matters.
 */
#pragma once

#include "framework/purchases/IAP_PackConfigurable.h"
#include "framework/ui/UIState.h"
#include "shell/noads/Condition_TemporarilyNoAdsActive.h"
#include "shell/noads/NoAdsTimer.h"

namespace zolvane {

class Engine;
struct Ads;
struct Framework;
struct Gameplay;
struct Guidance;
struct Home;
struct Interface;

/// Playing without ads: the packs that buy it, its timer and its popups.
struct NoAds {
    NoAds(Engine& engine, Framework& framework, Interface& interface, Gameplay& gameplay, Ads& ads, Guidance& guidance,
          Home& home);

    // Saved
    NoAdsTimer timer{"NoAds_Timer"};
    BoolVariable hadNoAdsActive{"NoAds_HadActive"};
    IntVariable popupIndex{"NoAds_PopupIndex"};
    IntVariable interstitialsAtLastOffer{"NoAds_InterstitialsAtLastOffer"};

    NoAdsOffersConfigurable offersConfig;
    IAP_PackWithNoAdsConfigurable shortPack;
    IAP_PackWithNoAdsConfigurable longPack;
    IAP_PackWithNoAdsConfigurable foreverPack;

    UIStatePopup removeAdsState;
    UIStatePopup adsRemovedState;

    // Has to stay below the timer, the saved values, the offers config and the popup states, which
    // its constructor receives.
    NoAdsHandler handler;
    // Built from the handler, so it must follow it.
    Condition_TemporarilyNoAdsActive isTemporarilyActive{handler};
};

} // namespace zolvane
