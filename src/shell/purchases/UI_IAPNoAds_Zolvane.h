/*
 * Declares a view that combines the life cycle of a UI behaviour with the purchase flow of
 * PackSeller.
 */
#pragma once

#include "framework/ui/UIBehaviour_Component.h"
#include "shell/purchases/PackCard.h"
#include "shell/purchases/PackSeller.h"

namespace zolvane {

class IAP_PackWithNoAdsConfigurable;
class NoAdsHandler;
class UISystem;

/// Sells some days without ads, or their removal for good.
class UI_IAPNoAds_Zolvane final : public UIBehaviour_Component, public PackSeller {
public:
    UI_IAPNoAds_Zolvane(Node& node, const PackCard& card, IAP_PackWithNoAdsConfigurable& pack,
                        NoAdsHandler& noAdsHandler, UISystem& uiSystem, const IngameLoadingEvents& loading);

    void Activated() override;
    void Deactivated() override;
    void ReloadView();
    void BuyClicked() { StartPurchase(); }

    // Invoked after the pack has been granted and the state popup asked for.
    SimpleEvent OnPurchasedEvent;

private:
    void OnPurchased() override;

    // Copied, but it holds references, so the card's views must outlive this object.
    PackCard _card;
    // The same pack that PackSeller buys, kept by its own type for its days and price.
    const IAP_PackWithNoAdsConfigurable& _noAdsPack;
    NoAdsHandler& _noAdsHandler;
    UISystem& _uiSystem;
};

} // namespace zolvane
