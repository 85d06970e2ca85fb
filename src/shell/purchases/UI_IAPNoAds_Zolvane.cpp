/*
 * Fills a card with the duration and price of a no-ads pack and sells it. Activation registers the
 * seller and then draws the card. A click starts the purchase through PackSeller, whose success
 * comes back to OnPurchased.
 */
#include "shell/purchases/UI_IAPNoAds_Zolvane.h"

#include "engine/scene/Node.h"
#include "framework/purchases/IAP_PackConfigurable.h"
#include "framework/ui/UISystem.h"
#include "shell/noads/NoAdsHandler.h"

namespace zolvane {

UI_IAPNoAds_Zolvane::UI_IAPNoAds_Zolvane(Node& node, const PackCard& card, IAP_PackWithNoAdsConfigurable& pack,
                                         NoAdsHandler& noAdsHandler, UISystem& uiSystem,
                                         const IngameLoadingEvents& loading)
    : UIBehaviour_Component(node), PackSeller(pack, card.buyButton, loading), _card(card), _noAdsPack(pack),
      _noAdsHandler(noAdsHandler), _uiSystem(uiSystem) {
    // Subscribed once here and not at each activation, so reopening the view does not add a second
    // purchase per click.
    card.buyButton.OnClick.Subscribe(this, &UI_IAPNoAds_Zolvane::BuyClicked);
}

void UI_IAPNoAds_Zolvane::Activated() {
    UIBehaviour_Component::Activated();
    StartSelling();
    ReloadView();
}

void UI_IAPNoAds_Zolvane::Deactivated() {
    UIBehaviour_Component::Deactivated();
    StopSelling();
}

void UI_IAPNoAds_Zolvane::ReloadView() {
    // An inactive pack hides the whole node, though its texts are still written.
    GetNode().SetActive(_noAdsPack.IsActive());
    const std::string duration = NoAdsHandler::GetNoAdsDurationText(_noAdsPack.Config->daysNoAds, _noAdsPack.NoAds());
    _card.titleView.Say({"no_ads_offer_general", {duration}});
    _card.buyButton.GetLabel().Say(Wording::Verbatim(_noAdsPack.LocalizedPriceString()));
}

void UI_IAPNoAds_Zolvane::OnPurchased() {
    // Goes back through the open screens before the popup is asked for, so that the popup is not
    // closed with them. Listeners hear of the purchase last.
    _uiSystem.OnBackAll();
    _noAdsHandler.TryToShowAdsStatePopup();
    OnPurchasedEvent.Invoke();
}

} // namespace zolvane
