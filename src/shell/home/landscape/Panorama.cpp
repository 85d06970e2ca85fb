/*
 * Sizes the middle picture so that it and its flanks cover the window, and enables the flanks only
 * when the middle one leaves the sides bare.
 */
#include "shell/home/landscape/Panorama.h"

#include "engine/render/Image.h"
#include "engine/scene/Scene.h"

namespace zolvane {

Panorama::Panorama(Node& node, Image& leftFlank, Image& rightFlank)
    : Layout(node), _leftFlank(leftFlank), _rightFlank(rightFlank) {
    // As shares of the middle picture, they grow with it.
    const float share = leftFlank.sprite.size.x / kCanvasWidth;
    leftFlank.GetNode().SetAnchors({{-share, 0}, {0, 1}}).SetOffsets({}, {});
    rightFlank.GetNode().SetAnchors({{1, 0}, {1 + share, 1}}).SetOffsets({}, {});
}

float Panorama::Width() const {
    return kCanvasWidth + 2 * _leftFlank.sprite.size.x;
}

void Panorama::Arrange() {
    const Vec2 window = GetNode().GetScene().GetScreen().CanvasSize();
    // At least 1, so a small window crops the picture instead of shrinking it. A window 1.2
    // canvases high needs 1.2 or more, and the flanks follow through their anchors.
    const float scale = std::max({1.0f, window.y / kCanvasHeight, window.x / Width()});
    GetNode().SetSize(scale * Vec2(kCanvasWidth, kCanvasHeight));
    // Never drawn, they are never loaded.
    for (Image* flank : {&_leftFlank, &_rightFlank})
        flank->SetEnabled(window.x > GetNode().Size().x + 1);
}

} // namespace zolvane
