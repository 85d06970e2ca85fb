#pragma once

#include "engine/render/Graphic.h"
#include "engine/tween/Tween.h"
#include "engine/ui/HitArea.h"
#include "framework/ui/UIBehaviour_Component.h"

namespace zolvane {

/// An overlay that fades in and out with its screen.
class UI_CustomFaderZolvane final : public UIBehaviour_Component {
public:
    /// With a `shield`, it catches taps from the end of the fade in to the end of the fade out.
    UI_CustomFaderZolvane(Node& node, Graphic& view, HitArea* shield = nullptr)
        : UIBehaviour_Component(node), _view(view), _shield(shield) {}

    void Activated() override {
        UIBehaviour_Component::Activated();
        FadeTo(activatedAlpha, durationActivated);
    }

    void Deactivated() override {
        UIBehaviour_Component::Deactivated();
        FadeTo(deactivatedAlpha, durationDeactivated);
    }

    float activatedAlpha = 0.5f;
    float deactivatedAlpha = 0;
    Seconds durationActivated = 200ms;
    Seconds durationDeactivated = 200ms;

private:
    void FadeTo(float alpha, Seconds duration) {
        _fade.Kill();
        _fade = Tween::Fade(_view, alpha, duration).OnComplete([this] {
            if (_shield)
                _shield->SetEnabled(IsActive());
        });
    }

    Graphic& _view;
    HitArea* _shield;
    Tween _fade;
};

} // namespace zolvane
