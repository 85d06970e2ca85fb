/*
 * Finds the view in the node's own units, cuts it at y = 0 into a band of lawn below and one of
 * horizon above, and fills each with whole sprites on a grid that starts at the node's origin.
 */
#include "meta/grove/map/GroveBackdrop.h"

#include "engine/render/DrawQueue.h"
#include "engine/scene/Node.h"
#include "meta/grove/map/GroveProps.h"

namespace zolvane {

GroveBackdrop::GroveBackdrop(Node& node, Sprite lawn, Sprite horizon, std::vector<Rect> covered)
    : Component(node), _lawn(std::move(lawn)), _horizon(std::move(horizon)), _covered(std::move(covered)) {}

void GroveBackdrop::Draw(DrawQueue& queue, const Inherited& inherited) {
    const Rect view = ViewWithin(GetNode(), queue, inherited);
    Repeat(queue, inherited, _lawn, view.Intersection({view.min, {view.max.x, 0}}));
    // Capped at one sprite's height, so the horizon repeats sideways but never upwards.
    Repeat(queue, inherited, _horizon, view.Intersection({{view.min.x, 0}, {view.max.x, _horizon.size.y}}));
}

void GroveBackdrop::Repeat(DrawQueue& queue, const Inherited& inherited, const Sprite& sprite, const Rect& over) const {
    if (!sprite || over.IsEmpty())
        return;
    const Material material{.texture = sprite.texture.get(), .blend = Blend::Opaque};
    // For a sprite 500 wide and a view from -700 to 600, the columns run from floor(-1.4) = -2 up
    // to, but not including, ceil(1.2) = 2. Cells seen in part are thus drawn whole.
    const Vec2Int first(glm::floor(over.min / sprite.size));
    const Vec2Int end(glm::ceil(over.max / sprite.size));
    for (int row = first.y; row < end.y; ++row) {
        for (int column = first.x; column < end.x; ++column) {
            const Rect cell{Vec2(column, row) * sprite.size, Vec2(column + 1, row + 1) * sprite.size};
            // The centre decides, so a cell that straddles the edge of a covered area is still
            // drawn if its centre lies outside, and leaves no gap there.
            if (std::ranges::any_of(_covered, [&](const Rect& each) { return each.Contains(cell.Centre()); }))
                continue;
            const Quad quad = MakeQuad(cell, sprite.uvBottomLeft, sprite.uvTopRight, kWhite);
            queue.AddQuads(inherited, GetNode().WorldMatrix(), material, {&quad, 1});
        }
    }
}

} // namespace zolvane
