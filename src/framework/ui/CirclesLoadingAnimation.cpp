#include "framework/ui/CirclesLoadingAnimation.h"

namespace zolvane {

namespace {
constexpr float kFadedAlpha = 0.2f;
} // namespace

CirclesLoadingAnimation::CirclesLoadingAnimation(Node& node, std::vector<Graphic*> circles, Seconds duration)
    : Component(node), duration(duration), circles(std::move(circles)) {}

void CirclesLoadingAnimation::Play() {
    if (!_sequence.IsActive() && !circles.empty()) {
        _sequence = Sequence(*this);
        BuildRound(_sequence);
        _sequence.SetLoops(kForever);
    }
    _sequence.Play();
}

void CirclesLoadingAnimation::Pause() {
    _sequence.Pause();
}

void CirclesLoadingAnimation::BuildRound(const Sequence& sequence) {
    const Seconds turn = duration / circles.size();
    for (Graphic* circle : circles)
        sequence.Append(Tween::Fade(*circle, kFadedAlpha, turn / 2).SetLoops(2, LoopType::BackAndForth));
}

} // namespace zolvane
