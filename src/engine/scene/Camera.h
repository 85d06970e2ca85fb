#pragma once

#include "engine/scene/Screen.h"

namespace zolvane {

/// An orthographic view of the world along +z.
struct Camera {
    Vec2 position;
    /// Half the height of the view, in world units.
    float orthographicSize = 1;

    /// The view in which the canvas fits the window.
    static Camera Fitting(const Screen& screen);

    /// What it shows of the world on a target of that many pixels.
    Rect View(Vec2 pixels) const;
    Vec2 ScreenToWorld(Vec2 pixel, const Screen& screen) const;
    Vec2 WorldToScreen(Vec2 world, const Screen& screen) const;
};

} // namespace zolvane
