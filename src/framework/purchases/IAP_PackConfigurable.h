#pragma once

#include "framework/purchases/IAPSystem_Pack.h"
#include "framework/remote/Configurable.h"

namespace zolvane {

/// A pack that is its remote record. Add `Config` to the remote-configuration system, and read the record's own
/// fields through it: `pack.Config->min_level`.
template <std::derived_from<PackData> T>
class IAP_PackConfigurableGeneric : public IAPSystem_Pack {
public:
    IAP_PackConfigurableGeneric(IAPSystem& iapSystem, const Assets& assets, std::string_view configName)
        : IAPSystem_Pack(iapSystem), Config(assets, configName) {}

    Configurable<T> Config;

protected:
    const PackData& Data() const override { return Config.Value(); }
};

/// A pack that also grants days without ads.
class IAP_PackWithNoAdsConfigurable : public IAP_PackConfigurableGeneric<PackDataWithNoAds> {
public:
    using IAP_PackConfigurableGeneric::IAP_PackConfigurableGeneric;

    void InstantAwardItems(std::string_view source) override {
        IAPSystem_Pack::InstantAwardItems(source);
        if (Config->daysNoAds > 0)
            _iapSystem.DaysWithNoAdsAwarded.Invoke(Config->daysNoAds);
    }
};

} // namespace zolvane
