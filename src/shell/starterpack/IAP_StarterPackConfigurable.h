#pragma once

#include "framework/purchases/IAP_PackConfigurable.h"
#include "shell/noads/NoAdsHandler.h"

namespace zolvane {

struct StarterPackData : PackDataWithNoAds {
    /// As the player counts levels, from 1.
    int min_level = 0;
    /// The hours from the first popup to the second, from the second to the third, and so on. The last repeats.
    std::vector<int> popup_cooldown;
    /// Hours.
    int duration = 0;

    void Fields(Archive& archive) {
        PackDataWithNoAds::Fields(archive);
        archive.Field("min_level", min_level);
        archive.Field("popup_cooldown", popup_cooldown);
        archive.Field("duration", duration);
    }
};

/// Its days without ads are not added to a period that is already running.
class IAP_StarterPackConfigurable final : public IAP_PackConfigurableGeneric<StarterPackData> {
public:
    IAP_StarterPackConfigurable(IAPSystem& iapSystem, const Assets& assets, const NoAdsHandler& noAdsHandler)
        : IAP_PackConfigurableGeneric(iapSystem, assets, "iap_starter_pack"), _noAdsHandler(noAdsHandler) {}

    void InstantAwardItems(std::string_view source) override {
        IAPSystem_Pack::InstantAwardItems(source);
        if (Config->daysNoAds > 0 && !_noAdsHandler.HasTemporarilyNoAdsActive())
            _iapSystem.DaysWithNoAdsAwarded.Invoke(Config->daysNoAds);
    }

private:
    const NoAdsHandler& _noAdsHandler;
};

} // namespace zolvane
