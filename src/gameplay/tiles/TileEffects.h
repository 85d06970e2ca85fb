#pragma once

#include "engine/core/Task.h"
#include "engine/scene/Node.h"
#include "framework/audio/AudioData.h"
#include "framework/util/ObjectPool.h"

namespace zolvane {

/// The pooled effects that tile views borrow for a moment. Its node belongs in the tiles container.
class TileEffects final : public Component {
public:
    explicit TileEffects(Node& node);

    /// Petals and a trail that go with a tile on its way back from the tank, and then linger.
    Task<> PlayUndo(Node& tile, Seconds flight);
    /// Splinters of ice; more of them when the last of it goes.
    Task<> PlayIceBurst(Node& tile, bool freed);

private:
    void Detach(Node& effect) const;

    ObjectPool<Node> _trailVfxPool;
    ObjectPool<Node> _petalsHoverVfxPool;
    ObjectPool<Node> _freezeVfxPool;
    // One match thaws many tiles at once.
    AudioData _crackAudioData{"ice_crack", 100ms};
    AudioData _shatterAudioData{"ice_shatter", 100ms};
};

} // namespace zolvane
