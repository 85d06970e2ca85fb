#pragma once

#include "engine/core/Waits.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace zolvane {

/// Plays two tweens from their beginning again and again, for as long as it is live.
class TweenLoop final : public Component {
public:
    TweenLoop(Node& node, const Tween& anim1, const Tween& anim2, Seconds loopsDelay)
        : Component(node), _anim1(anim1.SetReusable().Pause()), _anim2(anim2.SetReusable().Pause()),
          _loopsDelay(loopsDelay) {}

private:
    void OnEnable() override { _loop = Loop(); }
    void OnDisable() override { _loop.Cancel(); }

    Task<> Loop() {
        while (true) {
            _anim1.Restart();
            _anim2.Restart();
            co_await Delay(_loopsDelay);
        }
    }

    Tween _anim1;
    Tween _anim2;
    Seconds _loopsDelay;
    Task<> _loop;
};

} // namespace zolvane
