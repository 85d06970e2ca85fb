#pragma once

#include "framework/events/Events.h"
#include "framework/events/ShowIngameLoadingEvent.h"
#include "framework/items/ItemEntry.h"
#include "framework/purchases/IPurchaseProcessor.h"

namespace zolvane {

class IAPSystem_Pack;
class PointerTarget;

struct IngameLoadingEvents {
    ShowIngameLoadingEvent& show;
    SimpleEvent& hide;
};

/// What all views that sell a pack have in common: they start its purchase under the loading overlay, and grant it when
/// the store says yes. An answer that comes after the view has closed is left to the purchase system.
class PackSeller : public IPurchaseProcessor {
public:
    bool CanProcess(const std::string& productId) const final;
    void ProcessSuccess(const std::string& productId) final;
    void ProcessFailed(const std::string& productId) final;

protected:
    PackSeller(IAPSystem_Pack& pack, PointerTarget& buyButton, const IngameLoadingEvents& loading)
        : _pack(pack), _buyButton(buyButton), _loading(loading) {}

    void StartSelling();
    void StopSelling();
    void StartPurchase();
    /// For a pack that is sold for its items. One that has none to give is logged.
    std::vector<ItemEntry> RewardsOnSale() const;

    /// The pack has been granted by now.
    virtual void OnPurchased() = 0;
    virtual void OnPurchaseFailed() {}

private:
    void EndPurchase();

    IAPSystem_Pack& _pack;
    PointerTarget& _buyButton;
    IngameLoadingEvents _loading;
};

} // namespace zolvane
