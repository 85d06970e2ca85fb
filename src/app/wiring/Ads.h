#pragma once

#include "framework/ui/UIState.h"
#include "shell/ads/AdsDisplayHandler.h"

namespace zolvane {

class Engine;
struct Analytics;
struct Framework;
struct Gameplay;
struct Interface;

/// The banner, interstitials and rewarded ads, as the game asks for them.
struct Ads {
    Ads(Engine& engine, Framework& framework, Interface& interface, Gameplay& gameplay, Analytics& analytics);

    /// For whatever removes the ads or brings them back.
    SimpleEvent noAdsStateChanged;

    IntVariable totalInterstitialsShown{"Ads_TotalInterstitialsShown"};
    DictionaryVariable_LongInt totalRewardedShownByDay{"Ads_TotalRewardedShownByDay"};
    InterstitialPlacementsDataVariable_Configurable interstitialPlacements;

    // Passive, so that the popup that offered the ad is still there afterwards.
    UIStatePassivePopup noAdState;
    UIStatePassivePopup noConnectionState;

    AdsDisplayHandler handler;
};

} // namespace zolvane
