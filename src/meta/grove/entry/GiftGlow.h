#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"

#include <array>

namespace zolvane {

class Image;
class ParticleEmitter;

/// Lights up the gift at the end of the win screen's bar once an upgrade is within reach.
class GiftGlow final : public Component {
public:
    /// The rays turn behind the gift and light up with the glow.
    GiftGlow(Node& node, Image& giftGlowView, Image& raysView, Image& uiShinyView, ParticleEmitter& particlesLeft,
             ParticleEmitter& particlesRight);

    void SetGiftGlow(bool on);

private:
    struct Sparks {
        ParticleEmitter& particles;
        Vec2 restPosition;
        /// From there to where they start.
        float offset;
    };

    void LightUp();
    void PutOut();

    Image& _giftGlowView;
    Image& _raysView;
    Image& _uiShinyView;
    std::array<Sparks, 2> _sparks;
    Sequence _animation;
    bool _giftGlowActive = false;
};

} // namespace zolvane
