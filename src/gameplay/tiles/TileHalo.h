#pragma once

#include "engine/scene/Node.h"

namespace zolvane {

class CanvasGroup;
class ParticleEmitter;
class SpriteRenderer;

/// Golden light round a tile, with glints rising from it. Its node goes on a tile's, at the origin.
struct TileHalo {
    static TileHalo Build(Node& parent);

    /// Leaves the node at the origin of that parent.
    void AttachTo(Node& parent) const;

    Node& node;
    /// Fades all of it.
    CanvasGroup& group;
    SpriteRenderer& glow;
    ParticleEmitter& glints;
};

} // namespace zolvane
