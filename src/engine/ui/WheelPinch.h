#pragma once

#include "engine/core/Math.h"

namespace zolvane {

class TouchTracker;

/// Plays the mouse wheel as two fingers that spread or close about the pointer, so that whatever understands a pinch
/// needs no second way to zoom.
class WheelPinch {
public:
    explicit WheelPinch(TouchTracker& touches) : _touches(touches) {}

    /// Its fingers press nothing.
    static bool OwnsFinger(int finger);

    void Turn(Vec2 pixel, float notches);
    /// Once a frame: eases towards the spread that the wheel has asked for, and lifts the fingers on arrival.
    void Step();
    void End();

private:
    TouchTracker& _touches;
    bool _isActive = false;
    Vec2 _centre;
    float _notches = 0;
    float _targetNotches = 0;
};

} // namespace zolvane
