/*
 * Declares a view that sells one power-up pack and passes the outcome of the purchase on to its
 * listeners.
 */
#pragma once

#include "framework/ui/UIBehaviour_Component.h"
#include "framework/variables/Variables.h"
#include "shell/purchases/PackCard.h"
#include "shell/purchases/PackSeller.h"

namespace zolvane {

class IAP_PowerUpConfigurable;

/// Sells a pack of power-ups, and is hidden until the player has reached the pack's level.
class UI_IAPPowerUp_Zolvane final : public UIBehaviour_Component, public PackSeller {
public:
    UI_IAPPowerUp_Zolvane(Node& node, const PackCard& card, IAP_PowerUpConfigurable& pack,
                          const IntVariable& playerLevelVariable, const IngameLoadingEvents& loading);

    void Activated() override;
    void Deactivated() override;
    void ReloadView();
    void BuyClicked() { StartPurchase(); }

    // True when the pack is active and the player's level has reached its minimum, whether or not
    // the view has been reloaded since.
    bool IsOnSale() const;

    // Invoked when the items have been granted and the overlay is hidden.
    SimpleEvent OnPurchasedEvent;
    // Invoked while the overlay is still shown, since PackSeller calls the hook before it ends the
    // purchase.
    SimpleEvent OnPurchaseFailedEvent;

private:
    void OnPurchased() override { OnPurchasedEvent.Invoke(); }
    void OnPurchaseFailed() override { OnPurchaseFailedEvent.Invoke(); }

    PackCard _card;
    // The pack that PackSeller also holds, kept by its own type for the level check.
    const IAP_PowerUpConfigurable& _powerUpPack;
    const IntVariable& _playerLevelVariable;
};

} // namespace zolvane
