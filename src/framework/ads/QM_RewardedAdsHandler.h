#pragma once

#include "framework/ads/AdsHandler.h"

namespace zolvane {

/// The player asks for these, so neither level, pacing nor a no-ads purchase holds them back.
class QM_RewardedAdsHandler : public AdsHandler {
public:
    explicit QM_RewardedAdsHandler(const Parts& parts);

    bool IsReady() const;

    /// Exactly one of the first three actions runs; any may be empty. `earnedAction` runs, if given, the moment the ad
    /// has earned its reward, before the reward action, which waits for the ad to close. Returns why no ad is shown;
    /// empty if one is.
    std::string AttemptShow(const std::string& placement, Action rewardAction, Action notRewardedAction,
                            const Action& notLoadedAction, Action earnedAction = {});

private:
    void OnRewardEarned();

    /// Of the ad on show.
    Action _earnedAction;
};

} // namespace zolvane
