#pragma once

#include "framework/ads/AdsHandler.h"

namespace zolvane {

/// The player asks for these, so neither level, pacing nor a no-ads purchase holds them back.
class QM_RewardedAdsHandler : public AdsHandler {
public:
    using AdsHandler::AdsHandler;

    bool IsReady() const;

    /// Exactly one of the actions runs; any may be empty. Returns why no ad is shown; empty if one is.
    std::string AttemptShow(const std::string& placement, Action rewardAction, Action notRewardedAction,
                            const Action& notLoadedAction);
};

} // namespace zolvane
