/*
 * Builds the three handlers on one configuration and one network, and passes the network's news of
 * a loaded banner on to the bus.
 */
#include "framework/ads/AdsSystem.h"

#include "framework/bus/Facade.h"

namespace zolvane {

AdsSystem::AdsSystem(QuillmoreGameConfig_Ads config, AdNetwork& network, IntVariable& forcedImpressions)
    : QuillmoreSystem("AdsSystem"), Config(std::move(config)), Banner({*this, Config, network}),
      Interstitial({*this, Config, network}, forcedImpressions), Rewarded({*this, Config, network}), _network(network) {
}

void AdsSystem::Initialize() {
    QuillmoreSystem::Initialize();
    _network.OnBannerLoaded.Subscribe(this, &AdsSystem::AnnounceBanner);
    // Catches a banner that loaded before the subscription. Listeners may hear of it before the
    // system is marked as initialised.
    AnnounceBanner();
    MarkInitialized();
}

void AdsSystem::AnnounceBanner() {
    if (_network.IsLoaded(AdFormat::Banner))
        Facade::Instance().Notify(AdsEvents::BannerLoad);
}

} // namespace zolvane
