#pragma once

#include "engine/core/Math.h"
#include "engine/core/Task.h"
#include "engine/scene/Component.h"

namespace zolvane {

class ParticleEmitter;

/// One rocket and its trail. Its flight is a curve in space: out towards the viewer, up, and down onto its tile.
class Firework final : public Component {
public:
    static constexpr Seconds kFlightTime = 1500ms;

    struct Parts {
        /// Points up.
        Node& body;
        /// The part of the body that shows it rolling.
        Node& fins;
        std::vector<ParticleEmitter*> trail;
    };

    Firework(Node& node, Parts parts) : Component(node), _parts(std::move(parts)) {}

    /// Between two places of the world. `spread`, from -1 to 1, is how far it first swerves to the left or right.
    /// Afterwards only the fading trail is left.
    Task<> Fly(Vec3 start, Vec3 end, float spread);

private:
    void FaceAlong(Vec3 way);

    Parts _parts;
};

Firework& BuildFirework(Node& parent);

} // namespace zolvane
