#pragma once

#include "engine/particles/ParticleEffect.h"
#include "engine/render/Vertex.h"

#include <optional>

namespace zolvane {

/// One live particle, in its effect's space.
struct Particle {
    bool IsDead() const { return age >= lifetime; }

    void Advance(const ParticleEffect& effect, float seconds);
    /// Where it shows: its position, swayed and drawn towards the target.
    Vec2 Place(const ParticleEffect& effect, std::optional<Vec2> target) const;
    /// How it looks now, with its pivot at `place`.
    Quad Look(const ParticleEffect& effect, Vec2 place, const Color& tint) const;

    Vec2 position;
    Vec2 velocity;
    float age = 0;
    float lifetime = 0;
    std::size_t sprite = 0;
    /// Before the effect's changes over life.
    Color color;
    float size = 0;
    float rotation = 0;
    float spin = 0;
    float sway = 0;
    float swayFrequency = 0;
    float tumble = 0;
    /// Keeps its sway and tumble out of step with the others'. In turns.
    float phase = 0;
};

} // namespace zolvane
