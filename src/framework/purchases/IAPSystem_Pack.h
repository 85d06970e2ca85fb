#pragma once

#include "framework/items/ItemEntry.h"
#include "framework/purchases/IAPSystem.h"
#include "framework/purchases/PackData.h"

namespace zolvane {

/// Something that the store sells. Build it with the game, not with a screen: it may have to be granted at start-up.
class IAPSystem_Pack : public Owner {
public:
    explicit IAPSystem_Pack(IAPSystem& iapSystem);

    bool IsActive() const { return Data().active; }
    const std::string& Code() const { return Data().code; }
    const std::string& Locale() const { return Data().locale; }
    bool NoAds() const { return Data().noAds; }
    /// Only those whose item is known and has a stock. The others are logged.
    std::vector<ItemEntry> Rewards() const;
    std::string LocalizedPriceString() const { return _iapSystem.PriceText(Product()); }

    /// The result reaches the registered purchase processors.
    void TryPurchase() { _iapSystem.Purchase(Product()); }
    /// Grants the pack, and so settles a pending purchase of it. An override calls this first.
    virtual void InstantAwardItems(std::string_view source);

protected:
    virtual const PackData& Data() const = 0;

    IAPSystem& _iapSystem;

private:
    StoreProduct Product() const;
};

} // namespace zolvane
