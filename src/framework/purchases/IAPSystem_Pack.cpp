/*
 * Turns a pack's record into a product to buy and into items to award, and clears the pending mark
 * as it awards them.
 */
#include "framework/purchases/IAPSystem_Pack.h"

#include "engine/core/Log.h"
#include "framework/items/Resource.h"

namespace zolvane {

namespace {
constexpr Logger kPackLog{"Purchases"};
} // namespace

IAPSystem_Pack::IAPSystem_Pack(IAPSystem& iapSystem) : _iapSystem(iapSystem) {
    // Data() is still pure virtual at this point, so Register may keep the address and lifetime
    // but must not ask for the code.
    _iapSystem.Register(*this);
}

std::vector<ItemEntry> IAPSystem_Pack::Rewards() const {
    std::vector<ItemEntry> rewards;
    for (const PackResource& each : Data().rewards) {
        if (ItemEntry entry{each.itemName, each.amount}; entry.GetResource())
            rewards.push_back(std::move(entry));
        else
            kPackLog.Warning("The pack {} names the unknown item {}.", Code(), each.itemName);
    }
    return rewards;
}

void IAPSystem_Pack::InstantAwardItems(std::string_view source) {
    _iapSystem.ConfirmGranted(Code());
    // Rewards has already dropped entries without a resource, so the pointer used here is not
    // null.
    for (const ItemEntry& reward : Rewards())
        reward.GetResource()->Award(reward.amount, source);
    if (NoAds())
        _iapSystem.BoughtNoAds.SetValue(true);
}

StoreProduct IAPSystem_Pack::Product() const {
    const PackData& data = Data();
    return {data.code, data.locale, data.rewards.empty() ? 0 : data.rewards.front().amount, data.priceUSD,
            data.priceEUR};
}

} // namespace zolvane
