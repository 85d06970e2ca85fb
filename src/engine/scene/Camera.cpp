/*
 * Converts between window pixels, whose y runs down, and world units, whose y runs up, by way of
 * shares of the view.
 */
#include "engine/scene/Camera.h"

namespace zolvane {

namespace {

Vec2 FlipY(Vec2 share) {
    return {share.x, 1 - share.y};
}

} // namespace

Camera Camera::Fitting(const Screen& screen) {
    return {.orthographicSize = screen.CanvasSize().y / 2 / kCanvasUnitsPerWorldUnit};
}

Rect Camera::View(Vec2 pixels) const {
    // The height is fixed and the width follows the aspect: 1600 by 800 pixels at size 5 show 20
    // by 10 units.
    return Rect::Centred(position, Vec2(pixels.x / pixels.y, 1) * (2 * orthographicSize));
}

Vec2 Camera::ScreenToWorld(Vec2 pixel, const Screen& screen) const {
    return View(screen.pixels).At(FlipY(pixel / screen.pixels));
}

Vec2 Camera::WorldToScreen(Vec2 world, const Screen& screen) const {
    const Rect view = View(screen.pixels);
    return FlipY((world - view.min) / view.Size()) * screen.pixels;
}

} // namespace zolvane
