/*
 * Fills the starter pack's popup and sells the pack. Selling starts when the content is activated
 * and stops when it is deactivated, and each activation also reloads the price, the reward cards
 * and the part about ads. The buy button starts the purchase and reports the tap.
 */
#include "shell/starterpack/UIBehaviour_StarterPack.h"

#include "framework/look/Buttons.h"
#include "framework/look/Pictures.h"
#include "framework/ui/UISystem.h"
#include "shell/starterpack/IAP_StarterPackConfigurable.h"
#include "shell/starterpack/StarterPackHandler.h"
#include "shell/starterpack/UIView_StarterPackReward.h"

namespace zolvane {

UIBehaviour_StarterPack::UIBehaviour_StarterPack(Node& node, ScreenSetup setup, const Parts& parts,
                                                 const References& references)
    : UIBehaviour(node, std::move(setup)), PackSeller(references.pack, parts.buyButton, references.loading),
      _parts(parts), _references(references) {
    parts.buyButton.OnClick.Subscribe(this, &UIBehaviour_StarterPack::BuyClicked);
}

void UIBehaviour_StarterPack::ActivateContent() {
    UIBehaviour::ActivateContent();
    StartSelling();
    ReloadView();
}

void UIBehaviour_StarterPack::DeactivateContent() {
    UIBehaviour::DeactivateContent();
    StopSelling();
}

void UIBehaviour_StarterPack::ReloadView() {
    // The price string is already meant for display, so it must not be looked up as a key.
    _parts.buyButton.GetLabel().Say(Wording::Verbatim(_references.pack.LocalizedPriceString()));
    const std::vector<ItemEntry> rewards = RewardsOnSale();
    // Runs over the cards, not the rewards: with three rewards and four cards, the last card is
    // hidden.
    for (std::size_t i = 0; i < _parts.rewardViews.size(); ++i) {
        if (i < rewards.size())
            _parts.rewardViews[i]->Show(CommonSprite(rewards[i].GetSpriteIcon()), rewards[i].amount);
        else
            _parts.rewardViews[i]->Hide();
    }
    ReloadNoAdsView();
}

void UIBehaviour_StarterPack::ReloadNoAdsView() {
    const int days = _references.pack.Config->daysNoAds;
    const bool isForever = _references.pack.NoAds();
    // The pack must offer days or permanent removal, and the player must not already be without
    // ads. Seven days are advertised to a player who sees ads, while one who does not is told that
    // no days are added. A pack with 0 days that is not permanent falls to the other text, as does
    // a permanent one the player has no use for.
    const bool removesAds = (isForever || days > 0) && !_references.noAdsHandler.HasNoAdsActive();
    _parts.noAdsEnabledView.SetActive(removesAds);
    _parts.noAdsDisabledView.GetNode().SetActive(!removesAds);
    if (removesAds)
        _parts.noAdsDurationView.Say({"no_ads_offer_general", {NoAdsHandler::GetNoAdsDurationText(days, isForever)}});
    else
        _parts.noAdsDisabledView.Say(days > 0 && !isForever ? "starter_pack_no_extra_days" : "starter_pack_once");
}

void UIBehaviour_StarterPack::BuyClicked() {
    StartPurchase();
    // The handler adds the placement that it stored when the popup was last shown.
    _references.starterPackHandler.SendPopupActionEvent("buy");
}

void UIBehaviour_StarterPack::OnPurchased() {
    uiSystem.OnBackAll();
}

} // namespace zolvane
