#pragma once

#include "engine/scene/Node.h"

#include <cmath>
#include <numbers>

namespace zolvane {

/// Folds and opens the wings on its node, by narrowing it: quickly in flight, lazily at rest.
class WingBeat final : public Component {
public:
    using Component::Component;

    bool fly = false;

private:
    static constexpr float kBeatsInFlight = 6;
    static constexpr float kBeatsAtRest = 0.5f;
    static constexpr float kFoldedWidth = 0.2f;

    void Update(Seconds deltaTime) override {
        _phase = std::fmod(_phase + deltaTime.count() * (fly ? kBeatsInFlight : kBeatsAtRest), 1.0f);
        const float openness = std::abs(std::cos(_phase * std::numbers::pi_v<float>));
        GetNode().SetLocalScale({Lerp(kFoldedWidth, 1.0f, openness), 1, 1});
    }

    float _phase = 0;
};

} // namespace zolvane
