/*
 * Flies a bird to the mirror image of its start, then puts it back there to wait for the next
 * periodic call.
 */
#include "shell/home/landscape/UIAnimation_LandscapeBird.h"

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

#include <utility>

namespace zolvane {
namespace {

// Must outlast a crossing and its delay, since two would move the same node. The farthest bird of
// the flock covers 1560 units in at most 31.2 seconds, after a wait of up to 12.
constexpr Seconds kCrossingPeriod = 60s;
constexpr Between kBirdScale{1, 2};
/// Keeps a flock from beating its wings in step.
constexpr Between kFirstWingBeat{0, 1};

} // namespace

UIAnimation_LandscapeBird::UIAnimation_LandscapeBird(Node& node, Component& animator, Between delay, Between duration)
    : LandscapeAnimation(node), _delay(delay), _duration(duration), _animator(animator),
      _startPosition(node.AnchoredPosition()) {
    animator.SetEnabled(false);
}

void UIAnimation_LandscapeBird::Play() {
    Cross();
    CallDelayed(*this, kFirstWingBeat.DrawSeconds(), [this] { _animator.SetEnabled(true); });
    CallPeriodically(*this, kCrossingPeriod, [this] { Cross(); });
}

Task<> UIAnimation_LandscapeBird::Cross() {
    Node& bird = GetNode();
    bird.SetLocalScale(kBirdScale.Draw());
    const float endX = -_startPosition.x;
    // Measured from where the bird is now, so an interrupted crossing resumes with just the time
    // that the rest needs.
    const Seconds time = TravelTime(endX - bird.AnchoredPosition().x, _duration);
    const Seconds delay = std::exchange(_delayAnimation, false) ? _delay.DrawSeconds() : 0s;
    co_await Tween::AnchoredMoveX(bird, endX, time).SetEase(Ease::Linear).SetDelay(delay);
    bird.SetAnchoredPosition(_startPosition);
    _delayAnimation = true;
}

} // namespace zolvane
