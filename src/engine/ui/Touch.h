#pragma once

#include "engine/core/Math.h"

namespace zolvane {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

/// One finger in this frame. Positions are window pixels from the top left.
struct Touch {
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;

    /// This is the last frame in which it is listed.
    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

} // namespace zolvane
