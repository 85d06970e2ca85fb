#pragma once

#include "engine/core/Color.h"

namespace zolvane {

/// The surface of one slot of a mesh.
struct MeshMaterial {
    /// Of a face turned to the viewer. Its alpha fades the mesh.
    Color color;
    /// Multiplies the colour in full shade. A tinted shade looks richer than a grey one.
    Color shade{0.7f, 0.7f, 0.7f};

    /// From -1, full shade, through 0, its own colour, to 1, a highlight.
    Color Lit(float light) const {
        constexpr float kHighlight = 0.2f;
        const Color lit = light < 0 ? color + (color - color * shade) * light
                                    : color + Color{kHighlight, kHighlight, kHighlight} * light;
        return lit.WithAlpha(color.a);
    }

    bool operator==(const MeshMaterial&) const = default;
};

} // namespace zolvane
