/*
 * Carries the purchase of one pack from the click to the grant. Between StartSelling and
 * StopSelling the seller is registered as a purchase processor, and answers for other product ids
 * are ignored. Success and failure both end the loading overlay and free the button.
 */
#include "shell/purchases/PackSeller.h"

#include "engine/core/Log.h"
#include "engine/ui/PointerTarget.h"
#include "framework/bus/Facade.h"
#include "framework/purchases/IAPSystem_Pack.h"

namespace zolvane {

namespace {
constexpr Logger kSellerLog{"Purchases"};
} // namespace

bool PackSeller::CanProcess(const std::string& productId) const {
    return productId == _pack.Code();
}

void PackSeller::ProcessSuccess(const std::string& productId) {
    if (!CanProcess(productId))
        return;
    EndPurchase();
    _pack.InstantAwardItems(IAPSystem::kPurchaseSource);
    OnPurchased();
}

void PackSeller::ProcessFailed(const std::string& productId) {
    if (!CanProcess(productId))
        return;
    // Runs while the overlay is still up, whereas OnPurchased comes after EndPurchase and the
    // grant.
    OnPurchaseFailed();
    EndPurchase();
}

void PackSeller::StartSelling() {
    // Hands out a raw pointer, so StopSelling must be called before this object is destroyed.
    Facade::Instance().Execute(IAPCommands::AddPurchaseProcessor, this);
    // The button may still be disabled by a purchase that had no answer before the last
    // StopSelling.
    _buyButton.SetInteractable(true);
}

void PackSeller::StopSelling() {
    Facade::Instance().Execute(IAPCommands::RemovePurchaseProcessor, this);
}

void PackSeller::StartPurchase() {
    _loading.show.Invoke({});
    // Before asking, since a store may refuse on the spot.
    _buyButton.SetInteractable(false);
    _pack.TryPurchase();
}

void PackSeller::EndPurchase() {
    _loading.hide.Invoke();
    _buyButton.SetInteractable(true);
}

std::vector<ItemEntry> PackSeller::RewardsOnSale() const {
    std::vector<ItemEntry> rewards = _pack.Rewards();
    // An empty list is logged and still returned, so callers must cope with it.
    if (rewards.empty())
        kSellerLog.Error("The pack {} holds no items.", _pack.Code());
    return rewards;
}

} // namespace zolvane
