#include "framework/ui/AnimationController.h"

namespace zolvane {

AnimationController::AnimationController(Node& node, std::vector<Step> animation, int loops, LoopType loopType)
    : Component(node), _loops(loops), _loopType(loopType), _animation(std::move(animation)) {}

void AnimationController::PlayButton() {
    if (!_sequence.IsActive())
        BuildSequence();
    _sequence.Restart();
}

void AnimationController::Stop() {
    _sequence.Rewind();
    _sequence.Kill();
}

void AnimationController::BuildSequence() {
    _sequence = Sequence(*this);
    for (const Step& step : _animation) {
        if (step.join)
            _sequence.Join(step.makeTween());
        else
            _sequence.Append(step.makeTween());
    }
    _sequence.SetLoops(_loops, _loopType).SetReusable();
    _sequence.OnStart([this] { _onStart.Invoke(); });
    _sequence.OnComplete([this] { _onComplete.Invoke(); });
}

} // namespace zolvane
