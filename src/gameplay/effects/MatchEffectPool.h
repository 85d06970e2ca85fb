#pragma once

#include "engine/core/Math.h"
#include "engine/core/Task.h"
#include "engine/scene/Component.h"
#include "framework/util/ObjectPool.h"

namespace zolvane {

/// Plays the flash, sparks and petals of a match below its node.
class MatchEffectPool final : public Component {
public:
    explicit MatchEffectPool(Node& node);

    /// Shows one effect at that place in the world, and takes it back after the duration.
    Task<> Play(Vec3 position, Seconds duration);

private:
    ObjectPool<Node> _pool;
};

} // namespace zolvane
