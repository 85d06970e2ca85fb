/*
 * Turns a sprite and its settings into a material, reading the public fields afresh on each call,
 * so a change shows at the next draw.
 */
#include "engine/render/SpriteGraphic.h"

namespace zolvane {

SpriteGraphic::SpriteGraphic(Node& node, Sprite sprite, const Color& tint) : Graphic(node), sprite(std::move(sprite)) {
    color = tint;
}

// Additive beats opaque, and an empty sprite counts as opaque. The texture goes in as a bare
// pointer that the sprite still owns.
Material SpriteGraphic::MaterialWithin(const Rect& bounds) const {
    Material material{sprite.texture.get()};
    if (additive)
        material.blend = Blend::Additive;
    else if (sprite.opaque || !sprite)
        material.blend = Blend::Opaque;

    if (revealed < 1)
        material.effect = Effect::Erosion(bounds, revealed);
    else if (shine > 0 && shine < 1)
        material.effect = Effect::Shine(bounds, shine);
    else if (grayscale)
        material.effect = Effect::Grayscale();
    return material;
}

} // namespace zolvane
