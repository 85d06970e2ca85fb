/*
 * Enters itself as the mask for its branch, and works out on request how a pixel maps to a place
 * on the mask's sprite.
 */
#include "engine/render/SpriteMask.h"

namespace zolvane {

SpriteMask::SpriteMask(Node& node, Sprite sprite, const Node* shape)
    : Component(node), sprite(std::move(sprite)), _shape(shape ? *shape : node) {}

void SpriteMask::Affect(Inherited& inherited) const {
    if (sprite)
        inherited.mask = this;
}

MaskState SpriteMask::State(const Mat4& shapeToPixels) const {
    constexpr float kMinArea = 0.01f;
    const Rect rect = _shape.LocalRect();
    const glm::mat2 sides(Vec2(shapeToPixels[0]) * rect.Size().x, Vec2(shapeToPixels[1]) * rect.Size().y);
    const Vec2 corner = shapeToPixels * Vec4(rect.min, 0, 1);

    MaskState state{sprite.texture.get(), Vec4(sprite.uvBottomLeft, sprite.uvTopRight)};
    state.inverted = inverted;
    // Mirroring makes the determinant negative, hence the absolute value.
    if (std::abs(glm::determinant(sides)) > kMinArea) {
        const glm::mat2 inverse = glm::inverse(sides);
        // Maps a pixel to its share of the rectangle. With upright sides of 200 and 100 and the
        // corner at (50, 20), pixel (150, 70) gives (0.5, 0.5).
        state.shareFromPixel = {inverse[0], inverse[1], -(inverse * corner)};
    } else {
        // Scaled to nothing: every pixel lies outside.
        state.shareFromPixel[2] = Vec2(-1);
    }
    return state;
}

} // namespace zolvane
