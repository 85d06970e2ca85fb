/*
 * Activation plays the controllers in list order, and deactivation stops them once there has been
 * an activation to undo.
 */
#pragma once

#include "framework/ui/AnimationController.h"
#include "framework/ui/UIBehaviour_Component.h"

namespace zolvane {

/// Plays animations from their start when its screen opens, and rewinds them when it closes.
class UI_PlayAnimations final : public UIBehaviour_Component {
public:
    UI_PlayAnimations(Node& node, std::vector<AnimationController*> animationControllers)
        : UIBehaviour_Component(node), _animationControllers(std::move(animationControllers)) {}

    void Activated() override {
        UIBehaviour_Component::Activated();
        _played = true;
        for (AnimationController* controller : _animationControllers)
            controller->PlayButton();
    }

    void Deactivated() override {
        UIBehaviour_Component::Deactivated();
        // A `Deactivated` that comes before the first `Activated` leaves the controllers
        // untouched.
        if (_played)
            for (AnimationController* controller : _animationControllers)
                controller->Stop();
    }

private:
    // Borrowed, not owned: the pointers are used without a null check, so they must be valid for
    // as long as this component can be called.
    std::vector<AnimationController*> _animationControllers;
    bool _played = false;
};

} // namespace zolvane
