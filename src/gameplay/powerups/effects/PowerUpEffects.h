#pragma once

#include "engine/core/Math.h"
#include "engine/core/Task.h"
#include "engine/scene/Component.h"
#include "framework/audio/AudioData.h"

#include <vector>

namespace zolvane {

struct ParticleEffect;

/// What the power-ups show over the board. All of it is made below its node, and tidies itself away.
/// Positions are in the world.
class PowerUpEffects final : public Component {
public:
    using Component::Component;

    /// Marks a tile that a power-up has touched.
    void Sparkle(Vec3 position);
    /// The gust that shuffles the tiles.
    void BlowWind();
    /// One rocket from each source to the target of the same index.
    void LaunchFireworks(const std::vector<Vec3>& sources, const std::vector<Vec3>& targets);
    /// Ends all of it at once.
    void Clear();

private:
    Task<> FireRocket(Vec3 start, Vec3 end, float spread, int colorScheme);
    void Show(std::vector<ParticleEffect> effects, Vec3 position);
    Task<> RemoveWhenFaded(Node& effect);

    AudioData _launchAudioData{"firework_launch"};
    AudioData _explosionAudioData{"firework"};
};

} // namespace zolvane
