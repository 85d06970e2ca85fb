#pragma once

#include "engine/core/Time.h"
#include "engine/render/Gradient.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Curve.h"

#include <vector>

namespace zolvane {

/// Each particle draws its own value from it: `{80, 200}`, or just `80`.
struct Spread {
    Spread(float value = 0) : min(value), max(value) {}
    Spread(float min, float max) : min(min), max(max) {}

    float min;
    float max;
};

/// Where round its emitter a particle is born. By default, right on it.
struct EmitterShape {
    static EmitterShape Box(Vec2 size) { return {.box = size}; }
    static EmitterShape Disc(float radius) { return {.radius = {0, radius}}; }
    static EmitterShape Ring(float radius) { return {.radius = radius}; }

    Vec2 box;
    /// How far out it starts along its own direction. On a ring, a negative speed therefore flies inwards.
    Spread radius;
};

enum class ParticleSpace {
    /// The particles move, turn and scale with the emitter's node, and lengths are that node's.
    Local,
    /// They stay behind where they were born. Only the node's position counts, and lengths are canvas units.
    World,
};

/// What a `ParticleEmitter` emits. Times are seconds and angles degrees, anticlockwise from the right. Whatever is
/// "over life" runs from 0 at a particle's birth to 1 at its death.
struct ParticleEffect {
    struct Burst {
        int count = 0;
        /// From the start of each round.
        Seconds time{};
    };

    /// Each particle takes one of them. Keep them in one atlas, so that they share a draw call.
    std::vector<Sprite> sprites;
    bool additive = false;
    ParticleSpace space = ParticleSpace::Local;

    // When particles are born

    /// Of one round of emission. It is lengthened to hold every burst.
    Seconds duration = 1s;
    bool looping = false;
    /// Starts as if it had been playing for a particle's lifetime already.
    bool prewarm = false;
    bool playOnEnable = false;
    int maxParticles = 200;
    std::vector<Burst> bursts;
    /// A second.
    float rate = 0;
    /// For each canvas unit that the emitter moves across the world.
    float rateOverDistance = 0;

    // How they start

    EmitterShape shape;
    Spread lifetime = 1;
    Spread direction{0, 360};
    Spread speed;
    /// The width; the height follows from the sprite.
    Spread size = 32;
    Spread rotation;
    /// Each particle takes one of them. None is white.
    std::vector<Color> colors;

    // How they move

    Vec2 gravity;
    /// Slows them: after 1 / drag seconds about a third of the speed is left.
    float drag = 0;
    /// Degrees a second.
    Spread spin;
    /// Turns the sprite's right side the way it is going, on top of its rotation.
    bool alignToMotion = false;
    /// How far they drift from side to side, and how many times a second.
    Spread sway;
    Spread swayFrequency = 0.5f;
    /// How many times a second they seem to turn over, as a falling petal does.
    Spread tumble;
    /// With a target (see `ParticleEmitter::SetTarget`): how much of the way there they have been drawn.
    Curve attractionOverLife{{0, 0}, {1, 1, 2}};

    // How they change. Each of these multiplies the start value.

    Curve sizeOverLife = Curve::Constant(1);
    Curve alphaOverLife{{0.6f, 1}, {1, 0}};
    Gradient colorOverLife;
};

} // namespace zolvane
