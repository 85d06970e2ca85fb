/*
 * Holds the ad handlers together with what they share. Each refers back to this system, its Config
 * and the network, so none of them may outlive it.
 */
#pragma once

#include "framework/ads/QM_BannerAdsHandler.h"
#include "framework/ads/QM_InterstitialAdsHandler.h"
#include "framework/ads/QM_RewardedAdsHandler.h"
#include "framework/bus/Event.h"
#include "framework/systems/QuillmoreSystem.h"

namespace zolvane {

struct AdsEvents {
    static constexpr Event<> BannerLoad{};
};

/// The ads service: its configuration, and a handler for each format.
class AdsSystem : public QuillmoreSystem {
public:
    AdsSystem(QuillmoreGameConfig_Ads config, AdNetwork& network, IntVariable& forcedImpressions);

    void Initialize() override;

    // Must stay above the handlers: members are built in the order of declaration, and the
    // handlers take a reference to this one.
    QuillmoreGameConfig_Ads Config;
    QM_BannerAdsHandler Banner;
    QM_InterstitialAdsHandler Interstitial;
    QM_RewardedAdsHandler Rewarded;

private:
    void AnnounceBanner();

    AdNetwork& _network;
};

} // namespace zolvane
