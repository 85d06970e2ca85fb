#include "framework/ui/UIAnimation_CirclesLoading.h"

#include "engine/scene/Node.h"

namespace zolvane {
namespace {

constexpr float kFaintestCircleScale = 0.4f;

} // namespace

void UIAnimation_CirclesLoading::BuildRound(const Sequence& sequence) {
    const Color color = circles.front()->color;
    for (std::size_t i = 0; i < circles.size(); ++i) {
        const float phase = static_cast<float>(i) / circles.size();
        const auto show = [circle = circles[i], color](float value) {
            const float strength = value > 1 ? value - 1 : value;
            circle->color = color.WithAlpha(strength);
            circle->GetNode().SetLocalScale(std::min(strength + kFaintestCircleScale, 1.0f));
        };
        sequence.Insert(0s, Tween::Value(*circles[i], phase + 1, phase, duration, show).SetEase(Ease::Linear));
    }
}

} // namespace zolvane
