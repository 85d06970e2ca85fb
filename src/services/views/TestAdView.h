/*
 * Declares the view that puts test ads on the screen for the presenter interface. BuildTestAdView
 * makes the parts and passes them in as Views; the class keeps references and owns none of them,
 * so they must outlive it.
 */
#pragma once

#include "engine/scene/Component.h"
#include "framework/ads/TestAdPresenter.h"
#include "services/views/GameHold.h"

#include <optional>

namespace zolvane {

class Label;
class PillButton;
class PointerTarget;
class ProgressBar;

/// Shows the test ads. It belongs in a scene on the overlay timeline.
class TestAdView final : public Component, public TestAdPresenter {
public:
    struct Views {
        Node& banner;
        Node& fullScreen;
        Label& status;
        ProgressBar& countdown;
        PillButton& next;
        PointerTarget& close;
    };

    TestAdView(Node& node, Audio& audio, Views views);

    bool IsOpen() const { return _hold.has_value(); }

    void SetBannerVisible(bool visible) override;
    void Open(AdFormat format, std::function<void()> requestClose) override;
    void ShowCountdown(int secondsLeft, bool canClose) override;
    void Close() override;

private:
    void RequestClose();

    Audio& _audio;
    Views _views;
    // Filled from Open to Close. It keeps the game held for that time and is also what IsOpen
    // reads.
    std::optional<GameHold> _hold;
    // Empty while no ad is open, so a press then does nothing.
    std::function<void()> _requestClose;
    bool _isRewarded = false;
    bool _isCounting = false;
};

TestAdView& BuildTestAdView(Node& canvas, Audio& audio);

} // namespace zolvane
