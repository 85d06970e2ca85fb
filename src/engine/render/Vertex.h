#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

#include <array>

namespace zolvane {

struct Vertex {
    Vec2 position;
    Vec2 uv;
    Color color;
};

/// Its corners in order round it.
using Quad = std::array<Vertex, 4>;

/// Bottom left, bottom right, top right, top left.
inline Quad MakeQuad(const Rect& rect, Vec2 uvBottomLeft, Vec2 uvTopRight, const Color& color) {
    return {{{rect.min, uvBottomLeft, color},
             {{rect.max.x, rect.min.y}, {uvTopRight.x, uvBottomLeft.y}, color},
             {rect.max, uvTopRight, color},
             {{rect.min.x, rect.max.y}, {uvBottomLeft.x, uvTopRight.y}, color}}};
}

} // namespace zolvane
