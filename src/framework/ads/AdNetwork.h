#pragma once

#include "engine/core/Signal.h"

#include <functional>

namespace zolvane {

enum class AdFormat { Banner, Interstitial, Rewarded };

/// The mediation service behind the ads system. It picks and shows ads; whether one may be shown is not its business.
class AdNetwork {
public:
    /// Told whether the ad was watched to its end.
    using OnClosed = std::function<void(bool completed)>;

    virtual ~AdNetwork() = default;

    virtual bool IsLoaded(AdFormat format) const = 0;
    /// Whether the interstitial that would be shown next comes from a high-CPM ad unit.
    virtual bool IsBestInterstitialHighCpm() const = 0;

    /// Covers the game with the best loaded ad of that format, which must be loaded.
    virtual void ShowFullScreen(AdFormat format, OnClosed onClosed) = 0;

    virtual void SetBannerVisible(bool visible) = 0;
    /// The share of the screen's height that the banner takes.
    virtual float BannerHeightShare() const = 0;

    Signal<> OnBannerLoaded;
    /// While a full-screen ad covers the game, once it has been watched far enough to earn its reward. The close that
    /// follows reports it completed; a game ended in between has still earned it.
    Signal<> OnRewardEarned;
};

} // namespace zolvane
