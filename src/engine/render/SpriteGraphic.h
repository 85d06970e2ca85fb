#pragma once

#include "engine/render/Graphic.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"

namespace zolvane {

/// What `Image` and `SpriteRenderer` share: a sprite and the effects on it. One effect shows at a time, the first of
/// erosion, shine and grey.
class SpriteGraphic : public Graphic {
public:
    explicit SpriteGraphic(Node& node, Sprite sprite = {}, const Color& tint = kWhite);

    Sprite sprite;
    bool additive = false;
    bool grayscale = false;
    /// How far a band of light has crossed it. Nothing shows at 0 and at 1.
    float shine = 0;
    /// How much of it has risen out of the ground, see `Effect::Erosion`.
    float revealed = 1;

protected:
    Material MaterialWithin(const Rect& bounds) const;
};

} // namespace zolvane
