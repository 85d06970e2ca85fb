/*
 * Fades in a glow, rays, sparks and a shine around a gift, and takes them away at once.
 * SetGiftGlow is the switch: it starts LightUp or PutOut when the state changes. Both work on the
 * one `_animation`, which PutOut has to end before it resets the views.
 */
#include "meta/grove/entry/GiftGlow.h"

#include "engine/particles/ParticleEmitter.h"
#include "engine/render/Image.h"
#include "engine/scene/Node.h"

namespace zolvane {

namespace {
constexpr Seconds kGiftGlowStep = 500ms;
constexpr float kGiftGlowScale = 1.1f;
constexpr float kGiftSparksTravel = 15;
/// Enough to be seen on the paper of the panel, not so much that they hide the gift.
constexpr float kRaysAlpha = 0.8f;
} // namespace

GiftGlow::GiftGlow(Node& node, Image& giftGlowView, Image& raysView, Image& uiShinyView, ParticleEmitter& particlesLeft,
                   ParticleEmitter& particlesRight)
    : Component(node), _giftGlowView(giftGlowView), _raysView(raysView), _uiShinyView(uiShinyView),
      _sparks{{{particlesLeft, particlesLeft.GetNode().AnchoredPosition(), kGiftSparksTravel},
               {particlesRight, particlesRight.GetNode().AnchoredPosition(), -kGiftSparksTravel}}} {
    PutOut();
}

// Asking for the state it is already in does nothing, so repeated calls do not restart the
// animation.
void GiftGlow::SetGiftGlow(bool on) {
    if (std::exchange(_giftGlowActive, on) == on)
        return;
    if (on)
        LightUp();
    else
        PutOut();
}

// The glow and the rays come up from 0 to 0.5 s, the sparks from 0.5 to 1 s and the shine from 1
// to 1.5 s.
void GiftGlow::LightUp() {
    _animation =
        Sequence(*this)
            .Append(Tween::Scale(_giftGlowView.GetNode(), kGiftGlowScale, kGiftGlowStep).SetEase(Ease::OutCubic))
            .Join(Tween::Fade(_giftGlowView, 1, kGiftGlowStep).SetEase(Ease::OutCubic))
            .Join(Tween::Fade(_raysView, kRaysAlpha, kGiftGlowStep).SetEase(Ease::OutCubic))
            .Insert(2 * kGiftGlowStep, Tween::Field(_uiShinyView, _uiShinyView.shine, 1, kGiftGlowStep));
    // Each emitter is put 15 units to one side of its rest position and plays from the start, but
    // stays transparent until its fade begins.
    for (const Sparks& sparks : _sparks) {
        Node& node = sparks.particles.GetNode().SetAnchoredPosition(sparks.restPosition + Vec2(sparks.offset, 0));
        _animation.Insert(kGiftGlowStep, Tween::AnchoredMove(node, sparks.restPosition, kGiftGlowStep))
            .Insert(kGiftGlowStep, Tween::Fade(sparks.particles, 1, kGiftGlowStep));
        sparks.particles.Play();
    }
}

void GiftGlow::PutOut() {
    // This comes first, since a running tween would write over the values set below.
    _animation.Kill();
    _giftGlowView.GetNode().SetLocalScale(1);
    _giftGlowView.color.a = 0;
    _raysView.color.a = 0;
    _uiShinyView.shine = 0;
    for (const Sparks& sparks : _sparks) {
        sparks.particles.Stop();
        sparks.particles.color.a = 0;
    }
}

} // namespace zolvane
