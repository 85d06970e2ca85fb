/*
 * Shows a full-screen ad that pays a reward, using an interstitial when no rewarded ad is loaded.
 * An attempt is either refused at once, with a report and a reason, or handed to the network with
 * a callback that picks the reward or no-reward action. The earned action waits in a member
 * meanwhile, because the network announces it through a separate event.
 */
#include "framework/ads/QM_RewardedAdsHandler.h"

#include "engine/core/Log.h"

#include <utility>

namespace zolvane {

namespace {

constexpr Logger kLog{"Ads"};
constexpr std::string_view kRewardedFormat = "rewarded";

} // namespace

QM_RewardedAdsHandler::QM_RewardedAdsHandler(const Parts& parts) : AdsHandler(parts) {
    _network.OnRewardEarned.Subscribe(this, &QM_RewardedAdsHandler::OnRewardEarned);
}

bool QM_RewardedAdsHandler::IsReady() const {
    return _network.IsLoaded(AdFormat::Rewarded) || _network.IsLoaded(AdFormat::Interstitial);
}

std::string QM_RewardedAdsHandler::AttemptShow(const std::string& placement, Action rewardAction,
                                               Action notRewardedAction, const Action& notLoadedAction,
                                               Action earnedAction) {
    std::string refusal = CheckService();
    if (refusal.empty() && !IsReady())
        refusal = kNotLoaded;
    if (!refusal.empty()) {
        ReportRefused(kRewardedFormat, placement, refusal);
        Run(notLoadedAction);
        return refusal;
    }

    const bool hasRewarded = _network.IsLoaded(AdFormat::Rewarded);
    kLog.Info("{}", hasRewarded ? "Attempt show rewarded" : "Attempt show interstitial as rewarded");
    ReportShown(kRewardedFormat, placement);
    // Stored before the ad is shown, so an earned event raised inside that call already finds it.
    _earnedAction = std::move(earnedAction);
    _network.ShowFullScreen(
        hasRewarded ? AdFormat::Rewarded : AdFormat::Interstitial,
        [this, reward = std::move(rewardAction), noReward = std::move(notRewardedAction)](bool completed) {
            // Cleared before the outcome runs, so an action that starts another ad keeps the
            // earned action it has just stored.
            _earnedAction = nullptr;
            Run(completed ? reward : noReward);
        });
    return {};
}

void QM_RewardedAdsHandler::OnRewardEarned() {
    // Emptied before it runs, so a repeated event runs nothing.
    Run(std::exchange(_earnedAction, nullptr));
}

} // namespace zolvane
