/*
 * Grows the node from nothing with a slight overshoot, each index 50 ms after the last, so index 2
 * waits 180 ms.
 */
#include "framework/look/PopIn.h"

#include "engine/scene/Node.h"

namespace zolvane {
namespace {

constexpr Seconds kFirstDelay = 80ms;
constexpr Seconds kStagger = 50ms;
constexpr Seconds kDuration = 300ms;

} // namespace

void PopIn::Open(int index) {
    _entrance = Tween::Scale(GetNode().SetLocalScale(0), 1, kDuration)
                    .SetEase(Ease::OutBack)
                    .SetDelay(kFirstDelay + kStagger * index);
}

} // namespace zolvane
