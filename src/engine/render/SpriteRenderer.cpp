/*
 * Scales the sprite's natural bounds to node units and queues them as a single quad.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/DrawQueue.h"
#include "engine/scene/Node.h"

namespace zolvane {

void SpriteRenderer::Draw(DrawQueue& queue, const Inherited& inherited) {
    if (!sprite || color.a <= 0)
        return;
    const Mat4& world = GetNode().WorldMatrix();
    // This is the signed area of the node's x and y axes seen along z: negative when mirrored or
    // turned round, zero when edge-on.
    if (oneSided && glm::determinant(glm::mat2(world)) <= 0)
        return;

    const Rect natural = sprite.Bounds();
    const Rect bounds{natural.min / spriteUnitsPerUnit, natural.max / spriteUnitsPerUnit};
    const Quad quad = MakeQuad(bounds, sprite.uvBottomLeft, sprite.uvTopRight, color);
    queue.AddQuads(inherited, world, MaterialWithin(bounds), {&quad, 1});
}

} // namespace zolvane
