#pragma once

#include "framework/ui/UIBehaviour.h"
#include "shell/purchases/PackSeller.h"

namespace zolvane {

class IAP_StarterPackConfigurable;
class Label;
class NoAdsHandler;
class PillButton;
class StarterPackHandler;
class UIView_StarterPackReward;

/// The popup that sells the starter pack.
class UIBehaviour_StarterPack final : public UIBehaviour, public PackSeller {
public:
    struct Parts {
        std::vector<UIView_StarterPackReward*> rewardViews;
        /// Stands in for the days without ads when the player would get none, and says why.
        Label& noAdsDisabledView;
        Node& noAdsEnabledView;
        Label& noAdsDurationView;
        /// Bears the price.
        PillButton& buyButton;
    };

    struct References {
        StarterPackHandler& starterPackHandler;
        const NoAdsHandler& noAdsHandler;
        IAP_StarterPackConfigurable& pack;
        IngameLoadingEvents loading;
    };

    UIBehaviour_StarterPack(Node& node, ScreenSetup setup, const Parts& parts, const References& references);

    void BuyClicked();

private:
    void ActivateContent() override;
    void DeactivateContent() override;
    void OnPurchased() override;
    void ReloadView();
    void ReloadNoAdsView();

    Parts _parts;
    References _references;
};

} // namespace zolvane
