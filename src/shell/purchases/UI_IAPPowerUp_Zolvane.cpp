/*
 * Shows a power-up pack on a card while it is on sale at the player's level, and sells it through
 * PackSeller. Activation registers the seller before the card is drawn, and deactivation removes
 * it.
 */
#include "shell/purchases/UI_IAPPowerUp_Zolvane.h"

#include "engine/scene/Node.h"
#include "shell/purchases/IAP_PowerUpConfigurable.h"

namespace zolvane {

UI_IAPPowerUp_Zolvane::UI_IAPPowerUp_Zolvane(Node& node, const PackCard& card, IAP_PowerUpConfigurable& pack,
                                             const IntVariable& playerLevelVariable, const IngameLoadingEvents& loading)
    : UIBehaviour_Component(node), PackSeller(pack, card.buyButton, loading), _card(card), _powerUpPack(pack),
      _playerLevelVariable(playerLevelVariable) {
    card.buyButton.OnClick.Subscribe(this, &UI_IAPPowerUp_Zolvane::BuyClicked);
}

void UI_IAPPowerUp_Zolvane::Activated() {
    UIBehaviour_Component::Activated();
    StartSelling();
    ReloadView();
}

void UI_IAPPowerUp_Zolvane::Deactivated() {
    UIBehaviour_Component::Deactivated();
    StopSelling();
}

bool UI_IAPPowerUp_Zolvane::IsOnSale() const {
    return _powerUpPack.IsOnSaleAt(_playerLevelVariable.Value());
}

void UI_IAPPowerUp_Zolvane::ReloadView() {
    // The level is read afresh at each call.
    GetNode().SetActive(IsOnSale());
    // A hidden card needs no texts, and leaving here also keeps RewardsOnSale from logging an
    // empty pack that is not on sale.
    if (!IsOnSale())
        return;
    const std::vector<ItemEntry> rewards = RewardsOnSale();
    // The title names only the first reward's amount. The check matters because front() on an
    // empty vector is undefined; an empty pack reads 0.
    _card.titleView.Say({_powerUpPack.Locale(), {rewards.empty() ? 0 : rewards.front().amount}});
    _card.buyButton.GetLabel().Say(Wording::Verbatim(_powerUpPack.LocalizedPriceString()));
}

} // namespace zolvane
