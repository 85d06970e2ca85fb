#pragma once

#include "engine/render/Mesh.h"

#include <memory>

namespace zolvane {

/// A slab about the origin, with rounded corners and a polished bevel round its two faces. The half towards -z, which
/// faces the viewer, is material slot 0 and the other half slot 1.
struct RoundedBox {
    Vec3 size{1};
    float cornerRadius = 0.1f;
    float bevel = 0.03f;
    /// How thick a band blends the two materials. It should come to about a pixel on screen.
    float seam = 0.03f;
    /// Triangles are dear in software, and three are enough for a corner of ten pixels.
    int cornerSegments = 3;

    std::shared_ptr<const Mesh> Build() const;
};

} // namespace zolvane
