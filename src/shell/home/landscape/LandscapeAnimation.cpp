/*
 * Starts Play when the screen opens on an active node; on closing, flows and tweens end before
 * Rest, so neither can undo it.
 */
#include "shell/home/landscape/LandscapeAnimation.h"

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace zolvane {

void LandscapeAnimation::Activated() {
    UIBehaviour_Component::Activated();
    if (GetNode().IsActiveInHierarchy())
        Play();
}

void LandscapeAnimation::Deactivated() {
    UIBehaviour_Component::Deactivated();
    EndActivities();
    Tween::KillAll(GetNode());
    Rest();
}

} // namespace zolvane
