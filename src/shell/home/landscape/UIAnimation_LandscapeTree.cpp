/*
 * Sways a node for as long as its screen is open, and sets it upright again on closing.
 */
#include "shell/home/landscape/UIAnimation_LandscapeTree.h"

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace zolvane {

void UIAnimation_LandscapeTree::Rest() {
    GetNode().SetLocalEuler(Vec3(0));
}

Task<> UIAnimation_LandscapeTree::Sway() {
    if (_delay > 0s)
        co_await Delay(_delay);
    while (true) {
        const float angle = _rotation.Draw();
        // Two loops are one lean and its return, so the next angle is drawn with the node upright.
        co_await Tween::RotateZ(GetNode(), angle, _duration.DrawSeconds())
            .SetEase(Ease::InOutSine)
            .SetLoops(2, LoopType::BackAndForth);
    }
}

} // namespace zolvane
