#pragma once

#include "framework/ads/AdNetwork.h"

#include <functional>

namespace zolvane {

/// The looks of the test ads. It decides nothing: the countdown and what a close earns are the ad network's.
class TestAdPresenter {
public:
    /// Of the screen's height, along its bottom edge.
    static constexpr float kBannerHeightShare = 150.0f / 2340.0f;

    virtual ~TestAdPresenter() = default;

    virtual void SetBannerVisible(bool visible) = 0;

    /// Covers the game, which stands still and takes no input until `Close`. Every control that leaves the ad, and the
    /// back key, calls `requestClose`.
    virtual void Open(AdFormat format, std::function<void()> requestClose) = 0;
    /// Right after `Open` and then once a second, down to 0.
    virtual void ShowCountdown(int secondsLeft, bool canClose) = 0;
    virtual void Close() = 0;
};

} // namespace zolvane
