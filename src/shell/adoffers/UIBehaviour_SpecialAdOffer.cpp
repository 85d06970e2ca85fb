/*
 * Offers a bundle of rewards in exchange for one rewarded ad. An event leads to TryToShowPopup,
 * which tests the level, the ad and the watch history, copies the first fitting offer into
 * _specialAdOffer and opens the popup. On acceptance the ad gets two callbacks: OnAdEarned grants
 * the offer during the ad, and OnAdWatched grants it only if that has not happened, then starts
 * the animation that closes the popup. _isAccepted blocks a second answer, and _isOfferGranted
 * keeps the grant single.
 */
#include "shell/adoffers/UIBehaviour_SpecialAdOffer.h"

#include "engine/core/Random.h"
#include "engine/core/Waits.h"
#include "engine/tween/Tween.h"
#include "framework/look/Pictures.h"
#include "framework/look/Sounds.h"
#include "framework/ui/UISystem.h"
#include "gameplay/input/InputsHandler.h"
#include "shell/ads/AdsDisplayHandler.h"
#include "shell/analytics/AnalyticsHandler.h"
#include "shell/rewards/RewardsHandler.h"
#include "shell/rewards/UIView_RewardItem.h"

#include <utility>

namespace zolvane {

namespace {

constexpr Logger kAdOffersLog{"AdOffers"};

constexpr float kClaimSwellScale = 1.2f;
constexpr Seconds kClaimSwellDuration = 400ms;
constexpr float kClaimFlightScale = 0.5f;
constexpr float kClaimFlightEndY = -2000;
constexpr Seconds kClaimFlightDuration = 700ms;
constexpr Seconds kClaimLongestStagger = 50ms;
constexpr Seconds kClaimCloseDelay = 400ms;

// Called on the popup's own copy, so the configuration keeps its entries.
void DropUnknownItems(SpecialAdOffersData::SpecialAdOffer& offer) {
    std::erase_if(offer.rewards.itemEntries, [&](const ItemEntry& entry) {
        if (!entry.GetItem())
            kAdOffersLog.Error("The offer {} names the unknown item {}.", offer.id, entry.item);
        return !entry.GetItem();
    });
}

} // namespace

UIBehaviour_SpecialAdOffer::UIBehaviour_SpecialAdOffer(Node& node, ScreenSetup setup,
                                                       std::vector<RewardSlot> rewardViews,
                                                       const References& references)
    : UIBehaviour(node, std::move(setup)), _rewardViews(std::move(rewardViews)), _references(references) {
    references.onTryShowSpecialAdOffersEvent.Subscribe(this, &UIBehaviour_SpecialAdOffer::TryToShowPopup);
}

void UIBehaviour_SpecialAdOffer::TryToShowPopup() {
    if (!IsOfferLevel() || !_references.adsDisplayHandler.IsRewardedAdReady())
        return;
    // The first fitting offer wins, so the order of the configured list is its priority.
    const auto offer = std::ranges::find_if(Config().offers, [this](const auto& each) { return Qualifies(each); });
    if (offer == Config().offers.end())
        return;

    _specialAdOffer = *offer;
    DropUnknownItems(_specialAdOffer);
    if (_specialAdOffer.rewards.itemEntries.empty()) {
        kAdOffersLog.Error("The offer {} has nothing to give, and is not shown.", offer->id);
        return;
    }
    _isAccepted = false;
    ShowRewards();
    // The level is stored only once an offer is sure to be shown. An attempt that returned earlier
    // leaves it alone, so the same level can be tried again.
    _references.lastSpecialAdOfferLevelVariable.SetValue(_references.playerLevelVariable.Value());
    ActiveStates().front()->Activate();
}

// With unlock_level 5 and frequency 3, player level 4 is shown as 5 and gets no offer, while
// player level 5 is shown as 6 and gets one. The sum is widened so that adding 1 cannot overflow,
// and the zero test must precede the remainder, which would otherwise divide by zero.
bool UIBehaviour_SpecialAdOffer::IsOfferLevel() const {
    const int playerLevel = _references.playerLevelVariable.Value();
    const std::int64_t shownLevel = playerLevel + 1LL;
    return playerLevel != _references.lastSpecialAdOfferLevelVariable.Value() && shownLevel >= Config().unlock_level &&
           Config().frequency != 0 && shownLevel % Config().frequency == 0;
}

// The window includes today: with ads_watched_days 3 it takes today and the two days before, as
// the key 259200 seconds back fails the strict comparison. A limit of 2 accepts a total of 0 or 1.
// No count is below a limit of 0, so that case is spelled out and accepts only a total of 0.
bool UIBehaviour_SpecialAdOffer::Qualifies(const SpecialAdOffer& offer) const {
    const std::int64_t today = AdsDisplayHandler::TodayKey();
    const std::chrono::seconds window = std::chrono::days(offer.ads_watched_days);
    std::int64_t watched = 0;
    for (const auto& [day, count] : _references.totalRewardedShownByDayVariable.Value())
        if (day > today - window.count() && day <= today)
            watched += count;
    return watched < offer.ads_watched || (offer.ads_watched == 0 && watched == 0);
}

void UIBehaviour_SpecialAdOffer::ShowRewards() {
    const std::vector<ItemEntry>& rewards = _specialAdOffer.rewards.itemEntries;
    for (std::size_t i = 0; i < _rewardViews.size(); ++i) {
        const auto& [place, view] = _rewardViews[i];
        // Tweens from an earlier claim may still be running and would overwrite the position and
        // scale set below.
        Tween::KillAll(view.GetNode());
        view.ResetPosition();
        view.GetNode().SetLocalScale(1);
        place.SetActive(i < rewards.size());
        if (i < rewards.size())
            view.Show(CommonSprite(rewards[i].GetSpriteIcon()), rewards[i].amount);
    }
}

void UIBehaviour_SpecialAdOffer::AcceptedButtonClicked() {
    if (std::exchange(_isAccepted, true))
        return;
    const auto allowAnotherAnswer = [this] { _isAccepted = false; };
    // The callbacks carry their own copy of the offer, since _specialAdOffer can be replaced
    // before they run.
    _references.adsDisplayHandler.ShowRewarded(
        "special_ad_offer_" + _specialAdOffer.id, [this, offer = _specialAdOffer] { OnAdWatched(offer); },
        allowAnotherAnswer, allowAnotherAnswer, [this, offer = _specialAdOffer] { OnAdEarned(offer); });
}

void UIBehaviour_SpecialAdOffer::RejectedButtonClicked() {
    if (_isAccepted)
        return;
    _references.analyticsHandler.SendSpecialAdOfferEvent("rejected", _specialAdOffer.id);
    uiSystem.OnBack();
}

// The offer is granted the moment the ad has earned it, while it still covers the game, so that a kill before the
// ad is closed cannot lose it. The game sees it once the ad has gone.
void UIBehaviour_SpecialAdOffer::OnAdEarned(const SpecialAdOffer& offer) {
    GrantOffer(offer);
    _isOfferGranted = true;
}

void UIBehaviour_SpecialAdOffer::OnAdWatched(const SpecialAdOffer& offer) {
    // Without an ad to watch, nothing has granted it yet.
    if (!std::exchange(_isOfferGranted, false))
        GrantOffer(offer);
    // The popup may have closed meanwhile; the grant stands and only the animation is left out.
    if (IsOpen())
        _claimAnimation = ShowRewardsClaimedAnimation();
}

void UIBehaviour_SpecialAdOffer::GrantOffer(const SpecialAdOffer& offer) {
    _references.analyticsHandler.SendSpecialAdOfferEvent("watched", offer.id);
    _references.rewardsHandler.ClaimRewards(RewardViewType::GiftBox, offer.rewards, "special_offer_" + offer.id);
}

void UIBehaviour_SpecialAdOffer::DeactivateContent() {
    UIBehaviour::DeactivateContent();
    // Otherwise the animation could go on to its final OnBack and close whatever screen is open by
    // then.
    _claimAnimation.Cancel();
}

Task<> UIBehaviour_SpecialAdOffer::ShowRewardsClaimedAnimation() {
    {
        const auto hold = _references.inputsHandler.Hold("rewards_claimed");
        PlaySound("reward_receive");
        for (const RewardSlot& slot : _rewardViews)
            Tween::Scale(slot.view.GetNode(), kClaimSwellScale, kClaimSwellDuration);
        co_await Delay(kClaimSwellDuration);

        for (const RewardSlot& slot : _rewardViews) {
            Tween::Scale(slot.view.GetNode(), kClaimFlightScale, kClaimFlightDuration);
            Tween::LocalMoveY(slot.view.GetNode(), kClaimFlightEndY, kClaimFlightDuration).SetEase(Ease::InBack);
            co_await Delay(kClaimLongestStagger * RandomRange(0.0f, 1.0f));
        }
        // Closing starts at most 450 ms after the last view sets off, so it does not wait for the
        // whole 700 ms flight. The hold on input ends with this block, before OnBack.
        co_await Delay(kClaimCloseDelay);
    }
    uiSystem.OnBack();
}

} // namespace zolvane
