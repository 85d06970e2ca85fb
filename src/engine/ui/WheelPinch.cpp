/*
 * Posts the events of two made-up fingers to the touch tracker. Turn puts them down and sets how
 * far they should go, Step moves them part of the way each frame, and End lifts them where they
 * are.
 */
#include "engine/ui/WheelPinch.h"

#include "engine/ui/TouchTracker.h"

#include <cmath>
#include <limits>
#include <utility>

namespace zolvane {
namespace {

constexpr int kLeftFinger = std::numeric_limits<int>::min();
constexpr int kRightFinger = kLeftFinger + 1;
/// In pixels. Only the ratio of the spread matters, and a small one keeps both fingers over what the pointer is over.
constexpr float kStartSpread = 2;
constexpr float kSpreadPerNotch = 1.15f;
constexpr float kMaxNotches = 16;
constexpr float kEasePerFrame = 0.25f;
constexpr float kArrivedNotches = 0.01f;

void PostFingers(TouchTracker& touches, TouchPhase phase, Vec2 centre, float notches) {
    // Each notch multiplies the spread, so equal turns in and out cancel. Two notches make it 2 *
    // 1.15 * 1.15 = 2.645 pixels.
    const Vec2 reach(kStartSpread / 2 * std::pow(kSpreadPerNotch, notches), 0);
    touches.Post({kLeftFinger, phase, centre - reach});
    touches.Post({kRightFinger, phase, centre + reach});
}

} // namespace

bool WheelPinch::OwnsFinger(int finger) {
    return finger == kLeftFinger || finger == kRightFinger;
}

void WheelPinch::Turn(Vec2 pixel, float notches) {
    if (!_isActive) {
        // Starts only when both fingers can land and no other is down; a turn at any other time is
        // dropped.
        if (!_touches.multiTouch || !std::ranges::all_of(_touches.Touches(), &Touch::IsOver))
            return;
        _isActive = true;
        _centre = pixel;
        _notches = _targetNotches = 0;
        PostFingers(_touches, TouchPhase::Began, _centre, _notches);
    }
    // While the pinch runs its centre stays put, and further turns only shift the target.
    _targetNotches = std::clamp(_targetNotches + notches, -kMaxNotches, kMaxNotches);
}

void WheelPinch::Step() {
    if (!_isActive)
        return;
    // Covers a quarter of what is left: towards 1 it passes 0.25 and then 0.4375.
    _notches = Lerp(_notches, _targetNotches, kEasePerFrame);
    PostFingers(_touches, TouchPhase::Moved, _centre, _notches);
    if (std::abs(_targetNotches - _notches) < kArrivedNotches)
        End();
}

void WheelPinch::End() {
    if (std::exchange(_isActive, false))
        PostFingers(_touches, TouchPhase::Ended, _centre, _notches);
}

} // namespace zolvane
