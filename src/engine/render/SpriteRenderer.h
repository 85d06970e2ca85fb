#pragma once

#include "engine/render/SpriteGraphic.h"

namespace zolvane {

/// Draws a sprite at its own size, with its pivot on the node, in the node's xy plane. No sprite draws nothing.
class SpriteRenderer final : public SpriteGraphic {
public:
    using SpriteGraphic::SpriteGraphic;

    void Draw(DrawQueue& queue, const Inherited& inherited) override;

    /// How many units of the sprite make one of the node.
    float spriteUnitsPerUnit = 1;
    /// Hidden when seen from behind or mirrored, as a picture on a solid is.
    bool oneSided = false;
};

} // namespace zolvane
