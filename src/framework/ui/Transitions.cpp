#include "framework/ui/Transitions.h"

#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "framework/ui/UIBehaviour.h"

namespace zolvane {
namespace {

constexpr float kPopStartScale = 0.8f;

/// How a screen looks at one end of a transition. The default is how it looks when shown.
struct Pose {
    float alpha = 1;
    Vec2 offset{0};
    float scale = 1;

    static Pose Of(const UIBehaviour& screen) {
        return {screen.Group().alpha, screen.Content().AnchoredPosition(), screen.Content().LocalScale().x};
    }

    void ApplyTo(UIBehaviour& screen) const {
        screen.Group().alpha = alpha;
        screen.Content().SetAnchoredPosition(offset).SetLocalScale(scale);
    }
};

/// Every transition sets the whole pose, so one can take over from another of any kind, at any moment.
class PoseTransition : public TransitionBase {
public:
    PoseTransition(Seconds duration, Pose hidden, Ease arrival = Ease::OutCubic)
        : TransitionBase(duration), _hidden(hidden), _arrival(arrival) {}

    void Activate(UIBehaviour& screen) const override { MoveTo({}, screen, _arrival); }
    void Deactivate(UIBehaviour& screen) const override { MoveTo(_hidden, screen, Ease::OutQuad); }
    void InstantShow(UIBehaviour& screen) const override { Pose{}.ApplyTo(screen); }
    void InstantHide(UIBehaviour& screen) const override { _hidden.ApplyTo(screen); }

private:
    void MoveTo(Pose to, UIBehaviour& screen, Ease ease) const {
        if (duration <= 0s)
            return to.ApplyTo(screen);
        const auto show = [from = Pose::Of(screen), to, &screen](float share) {
            Pose{Lerp(from.alpha, to.alpha, Clamp01(share)), Lerp(from.offset, to.offset, share),
                 Lerp(from.scale, to.scale, share)}
                .ApplyTo(screen);
        };
        Tween::Value(screen.TransitionScope(), 0.0f, 1, duration, show).SetEase(ease);
    }

    Pose _hidden;
    Ease _arrival;
};

class StayBeneathTransition final : public PoseTransition {
public:
    using PoseTransition::PoseTransition;

    void Deactivate(UIBehaviour& screen) const override { InstantShow(screen); }
};

} // namespace

Transition InstantTransition() {
    return FadeTransition(0s);
}

Transition FadeTransition(Seconds duration) {
    return std::make_shared<PoseTransition>(duration, Pose{.alpha = 0});
}

Transition CoverTransition(Seconds duration) {
    return std::make_shared<StayBeneathTransition>(duration, Pose{.alpha = 0});
}

Transition PopTransition(Seconds duration) {
    return std::make_shared<PoseTransition>(duration, Pose{.alpha = 0, .scale = kPopStartScale}, Ease::OutBack);
}

} // namespace zolvane
