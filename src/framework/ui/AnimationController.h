#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"

#include <functional>
#include <vector>

namespace zolvane {

/// A list of tween steps on an interface object that can be played again and again.
class AnimationController : public Component {
public:
    struct Step {
        std::function<Tween()> makeTween;
        /// Runs together with the step before it instead of after it.
        bool join = false;
    };

    AnimationController(Node& node, std::vector<Step> animation, int loops = 1, LoopType loopType = LoopType::Restart);

    /// Plays from the start.
    void PlayButton();
    /// Puts back everything it has moved.
    void Stop();

    Signal<>& OnStart() { return _onStart; }
    Signal<>& OnComplete() { return _onComplete; }

private:
    void BuildSequence();

    int _loops;
    LoopType _loopType;
    Signal<> _onStart;
    Signal<> _onComplete;
    std::vector<Step> _animation;
    Sequence _sequence;
};

} // namespace zolvane
