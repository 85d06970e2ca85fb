/*
 * Stands in for an ad service by opening a presenter and counting down the seconds. The stored
 * closing callback doubles as the sign that an ad covers the game, so full-screen ads are shown
 * one at a time. Check IsLoaded before ShowFullScreen, which uses the presenter unchecked.
 */
#include "services/ads/TestAdNetwork.h"

#include "engine/core/Runtime.h"
#include "engine/core/Waits.h"

namespace zolvane {

TestAdNetwork::TestAdNetwork() : Owner(Runtime::Current().OverlayTimeline()) {}

void TestAdNetwork::SetPresenter(TestAdPresenter* presenter) {
    EndActivities();
    _presenter = presenter;
    if (_presenter)
        OnBannerLoaded.Invoke();
}

bool TestAdNetwork::IsLoaded(AdFormat format) const {
    return _presenter && (format == AdFormat::Banner || (_online && !IsCoveringGame()));
}

void TestAdNetwork::ShowFullScreen(AdFormat format, OnClosed onClosed) {
    _format = format;
    _secondsLeft = format == AdFormat::Rewarded ? kRewardedSeconds : kInterstitialSeconds;
    _onClosed = std::move(onClosed);
    _presenter->Open(format, [this] { RequestClose(); });
    CountDown();
}

void TestAdNetwork::SetBannerVisible(bool visible) {
    if (_presenter)
        _presenter->SetBannerVisible(visible);
}

Task<> TestAdNetwork::CountDown() {
    _presenter->ShowCountdown(_secondsLeft, CanClose());
    while (_secondsLeft > 0) {
        co_await Delay(1s);
        --_secondsLeft;
        _presenter->ShowCountdown(_secondsLeft, CanClose());
    }
    OnRewardEarned.Invoke();
}

void TestAdNetwork::RequestClose() {
    if (!IsCoveringGame() || !CanClose())
        return;
    EndActivities();
    // Emptied before it is called, so that the game no longer counts as covered and the callback
    // may show another ad. A rewarded ad closed with 2 seconds left reports false.
    const OnClosed onClosed = std::exchange(_onClosed, nullptr);
    _presenter->Close();
    onClosed(_secondsLeft == 0);
}

} // namespace zolvane
