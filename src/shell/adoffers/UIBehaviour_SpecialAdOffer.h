#pragma once

#include "framework/config/SpecialAdOffersData.h"
#include "framework/events/Events.h"
#include "framework/ui/UIBehaviour.h"
#include "framework/variables/Variables.h"

namespace zolvane {

class AdsDisplayHandler;
class AnalyticsHandler;
class InputsHandler;
class RewardsHandler;
class UIView_RewardItem;

/// At a level's start, offers a bundle for one rewarded ad to a player who has watched few of them lately.
class UIBehaviour_SpecialAdOffer final : public UIBehaviour {
public:
    /// The view flies out of its place, which closes up when the offer has no use for it.
    struct RewardSlot {
        Node& place;
        UIView_RewardItem& view;
    };

    struct References {
        AdsDisplayHandler& adsDisplayHandler;
        const AnalyticsHandler& analyticsHandler;
        RewardsHandler& rewardsHandler;
        InputsHandler& inputsHandler;
        const SpecialAdOffersDataVariable_Configurable& specialAdOffersConfig;
        SimpleEvent& onTryShowSpecialAdOffersEvent;
        const IntVariable& playerLevelVariable;
        const DictionaryVariable_LongInt& totalRewardedShownByDayVariable;
        IntVariable& lastSpecialAdOfferLevelVariable;
    };

    UIBehaviour_SpecialAdOffer(Node& node, ScreenSetup setup, std::vector<RewardSlot> rewardViews,
                               const References& references);

    void TryToShowPopup();
    void AcceptedButtonClicked();
    void RejectedButtonClicked();

private:
    using SpecialAdOffer = SpecialAdOffersData::SpecialAdOffer;

    void DeactivateContent() override;

    const SpecialAdOffersData& Config() const { return _references.specialAdOffersConfig.Value(); }
    bool IsOfferLevel() const;
    bool Qualifies(const SpecialAdOffer& offer) const;
    void ShowRewards();
    void OnAdEarned(const SpecialAdOffer& offer);
    void OnAdWatched(const SpecialAdOffer& offer);
    void GrantOffer(const SpecialAdOffer& offer);
    Task<> ShowRewardsClaimedAnimation();

    std::vector<RewardSlot> _rewardViews;
    References _references;
    SpecialAdOffer _specialAdOffer;
    /// From the tap on the accept button, unless the ad comes to nothing. The offer then takes no second answer.
    bool _isAccepted = false;
    /// By the ad on show, which has yet to close.
    bool _isOfferGranted = false;
    Task<> _claimAnimation;
};

} // namespace zolvane
