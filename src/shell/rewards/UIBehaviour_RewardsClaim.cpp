/*
 * Handles what happens once the player chooses on the reward screen: a plain claim, or one
 * multiplied through a rewarded ad. Both go through `_claimed`, which lets a single choice through
 * at a time, and both grant through the handler before any animation starts. The animations
 * therefore change nothing about what is granted, and being cut short costs the player nothing.
 * Both paths end in `AnimateClaimed`, which leaves the screen.
 */
#include "engine/core/Random.h"
#include "engine/core/Waits.h"
#include "engine/core/WeakRef.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "framework/ui/UISystem.h"
#include "gameplay/input/InputsHandler.h"
#include "shell/ads/AdsDisplayHandler.h"
#include "shell/analytics/AnalyticsHandler.h"
#include "shell/rewards/RewardsHandler.h"
#include "shell/rewards/UIBehaviour_Rewards.h"
#include "shell/rewards/UIView_RewardItem.h"

#include <fmt/format.h>

namespace zolvane {

namespace {
constexpr Seconds kMultipliedStay = 2s;
constexpr Seconds kClaimedSwell = 400ms;
constexpr Seconds kClaimedDrop = 700ms;
constexpr float kClaimedDropY = -2000;
} // namespace

// Until the plain claim is on offer the key does nothing. A press during an ad or a running claim
// is stopped by `_claimed`.
void UIBehaviour_Rewards::OnBackKey() {
    if (_isPlainClaimOffered)
        ClaimRewardsClicked();
}

void UIBehaviour_Rewards::ClaimRewardsClicked() {
    // The exchange sets the flag and reads its old value in one step, so a second tap, or a tap on
    // the other button, returns here.
    if (std::exchange(_claimed, true))
        return;
    _references.analyticsHandler.SendRewardActionEvent("simple_claim", _placement);
    if (IsGroveReward())
        _references.analyticsHandler.SendFtueEvent("claim_harmony_simple");
    _references.rewardsHandler.ClaimRewards();
    AnimateClaimed();
}

void UIBehaviour_Rewards::DoubleRewardsClicked() {
    if (std::exchange(_claimed, true))
        return;
    const WeakRef<UIBehaviour_Rewards> self(this);
    // The ad may finish after the screen is gone, so the callbacks that touch the screen check a
    // weak reference first.
    const auto rewarded = [self] {
        if (self)
            self->OnAdRewarded();
    };
    // Clears the flag so that both buttons work again when the ad brought no reward.
    const auto offerAgain = [self] {
        if (self)
            self->_claimed = false;
    };
    // The handler outlives the screen, and must save the multiplied reward whether or not the screen is still there.
    RewardsHandler& handler = _references.rewardsHandler;
    // The source is built now and captured by value, since this callback must not reach into the
    // screen.
    const auto earned = [&handler, source = MultipliedSource()] { handler.MultiplyRewards(source); };
    _references.adsDisplayHandler.ShowRewarded(MultipliedSource(), rewarded, offerAgain, offerAgain, earned);
}

// Placement `harmony_grove_rewards` gives `double_harmony_grove_rewards` at a multiplier of 2 and
// `x3_harmony_grove_rewards` at 3.
std::string UIBehaviour_Rewards::MultipliedSource() const {
    return MultiplierPrefix() + "_" + _placement;
}

std::string UIBehaviour_Rewards::MultiplierPrefix() const {
    return _rewardsMultiplier == RewardsHandler::kDefaultMultiplier ? "double"
                                                                    : fmt::format("x{0}", _rewardsMultiplier);
}

void UIBehaviour_Rewards::OnAdRewarded() {
    _parts.doubleRewardsView.SetActive(false);
    AnalyticsHandler& analytics = _references.analyticsHandler;
    analytics.SendSummitryMilestone("multiply_reward");
    analytics.SendRewardActionEvent(MultiplierPrefix() + "_claim", _placement);
    if (IsGroveReward())
        analytics.SendFtueEvent("claim_harmony_double");
    // Without an ad to watch, nothing has multiplied the reward yet.
    _references.rewardsHandler.MultiplyRewards(MultipliedSource());
    // Has to follow the multiplication, because it grants the slot as it stands and empties it.
    _references.rewardsHandler.ClaimRewards();
    // The grant is made either way; only the animation needs an open screen.
    if (IsOpen())
        AnimateMultiplied();
}

Task<> UIBehaviour_Rewards::AnimateMultiplied() {
    co_await EndsWith(_showing);
    const auto hold = _references.inputsHandler.Hold("double_rewards");
    // What is left to tap has been done.
    PutButtonsAway();
    for (UIView_RewardItem* view : _parts.rewardViews)
        if (view->IsLive())
            view->AnimateMultiplied(_rewardsMultiplier);
    // Leaves time for the items' own animation, which takes 1.4 s.
    co_await Delay(kMultipliedStay);
    // Not awaited: this flow ends here and gives up its hold, while the next one takes its own.
    AnimateClaimed();
}

void UIBehaviour_Rewards::PutButtonsAway() {
    // The buttons may still be growing from `OfferButtons`, and that tween would work against this
    // one.
    Tween::KillAll(_parts.buttonsContainer);
    Tween::Scale(_parts.buttonsContainer, 0, kClaimedSwell).SetEase(Ease::InBack);
}

Task<> UIBehaviour_Rewards::AnimateClaimed() {
    co_await EndsWith(_showing);
    auto hold = _references.inputsHandler.Hold("rewards_claimed");
    PutButtonsAway();
    for (UIView_RewardItem* view : _parts.rewardViews)
        Tween::Scale(view->GetNode(), 1.2f, kClaimedSwell);
    co_await Delay(kClaimedSwell);

    for (UIView_RewardItem* view : _parts.rewardViews) {
        Tween::Scale(view->GetNode(), 0.5f, kClaimedDrop).SetEase(Ease::InBack);
        Tween::LocalMoveY(view->GetNode(), kClaimedDropY, kClaimedDrop).SetEase(Ease::InBack);
        // A random gap of up to 50 ms lets the items fall one after another instead of as a block.
        co_await Delay(Seconds(RandomRange(0.0f, 0.05f)));
    }
    // Shorter than the 700 ms drop, so the screen starts to go back while the last items are still
    // falling.
    co_await Delay(kClaimedSwell);
    hold.Release();
    uiSystem.OnBack();
}

} // namespace zolvane
