#pragma once

#include "engine/core/Task.h"
#include "framework/ads/AdNetwork.h"
#include "framework/ads/TestAdPresenter.h"

namespace zolvane {

/// Ads of our own, which need no network. One is always loaded while there is a presenter to show it.
/// Like real ones, though, the full-screen ads are not to be had while the game knows itself to be offline.
class TestAdNetwork : public AdNetwork, public Owner {
public:
    static constexpr int kInterstitialSeconds = 3;
    static constexpr int kRewardedSeconds = 5;

    TestAdNetwork();

    /// Null takes it away again.
    void SetPresenter(TestAdPresenter* presenter);
    void SetOnline(bool online) { _online = online; }
    bool IsCoveringGame() const { return static_cast<bool>(_onClosed); }

    bool IsLoaded(AdFormat format) const override;
    bool IsBestInterstitialHighCpm() const override { return false; }
    void ShowFullScreen(AdFormat format, OnClosed onClosed) override;
    void SetBannerVisible(bool visible) override;
    float BannerHeightShare() const override { return TestAdPresenter::kBannerHeightShare; }

private:
    Task<> CountDown();
    bool CanClose() const { return _format == AdFormat::Rewarded || _secondsLeft == 0; }
    void RequestClose();

    TestAdPresenter* _presenter = nullptr;
    bool _online = true;
    AdFormat _format = AdFormat::Interstitial;
    int _secondsLeft = 0;
    OnClosed _onClosed;
};

} // namespace zolvane
