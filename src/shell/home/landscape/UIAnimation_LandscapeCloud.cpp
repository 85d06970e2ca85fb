/*
 * Drifts a cloud to the left end, then moves it to the right end at a new height.
 */
#include "shell/home/landscape/UIAnimation_LandscapeCloud.h"

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace zolvane {

Task<> UIAnimation_LandscapeCloud::Drift() {
    Node& cloud = GetNode();
    while (true) {
        // The distance left to -_startX: from x = 200 with a start of 1200, it is 1400.
        const Seconds time = TravelTime(_startX + cloud.AnchoredPosition().x, _duration);
        co_await Tween::AnchoredMoveX(cloud, -_startX, time).SetEase(Ease::Linear);
        cloud.SetAnchoredPosition({_startX, _startY.Draw()});
    }
}

} // namespace zolvane
