/*
 * Describes the particle effects of the power-ups as plain data and finds their sprites. Small
 * helpers each make one layer, such as a ring or a shell of rays, and the public functions combine
 * layers into lists. Nothing is played here: PowerUpEffects and the rocket builder turn the lists
 * into emitters. Timing matters to both, since the nodes that carry the particles are destroyed
 * after a fixed time.
 */
#include "gameplay/powerups/effects/PowerUpParticles.h"

#include "framework/look/Particles.h"
#include "framework/look/Pictures.h"

#include <array>

namespace zolvane {

Sprite PowerUpSprite(std::string_view name) {
    return LoadSprite("ui/power_ups", name);
}

namespace PowerUpParticles {

namespace {

constexpr Color kEmber = Color::Hex(0xff7a3c);
/// Deep enough to show against ivory tiles.
constexpr std::array kBurstColors{Color::Hex(0xff4f3a), Color::Hex(0xffb52e), Color::Hex(0x2fb8ff)};

/// The gust is born all over this box, and leaves it to the right.
constexpr Vec2 kGustBox{1500, 1350};

// A single glow that swells as it fades. At a size of 620 it starts at 310 and ends at 682.
ParticleEffect Halo(float size, Color color) {
    return {.sprites = {CommonSprite("glow")},
            .additive = true,
            .bursts = {{1}},
            .lifetime = 0.4f,
            .size = size,
            .colors = {color},
            .sizeOverLife = {{0, 0.5f}, {0.25f, 1}, {1, 1.1f}},
            .alphaOverLife = {{0, 0.9f}, {1, 0}}};
}

// A single ring that spreads from 15 percent of its size to the whole of it, so 520 starts at 78.
ParticleEffect Shockwave(float size, Color color) {
    return {.sprites = {CommonSprite("fx_ring")},
            .bursts = {{1}},
            .lifetime = 0.45f,
            .size = size,
            .colors = {color},
            .sizeOverLife = {{0, 0.15f, 2.5f}, {1, 1}},
            .alphaOverLife = {{0, 1}, {1, 0}}};
}

/// One shell of a burst: rays that all fly about as far, then droop.
ParticleEffect Shell(int rays, float speed, Color color) {
    // The narrow range of speeds keeps the rays together as a shell: 1350 gives 1147.5 to 1350.
    // The drag brakes them soon after the start, and gravity then has time to bend them.
    return {.sprites = {PowerUpSprite("firework_ray")},
            .bursts = {{rays}},
            .lifetime = {0.7f, 0.95f},
            .speed = {0.85f * speed, speed},
            .size = {110, 150},
            .colors = {color},
            .gravity = {0, -160},
            .drag = 4,
            .alignToMotion = true,
            .sizeOverLife = {{0, 0.4f}, {0.2f, 1}, {1, 0.3f}}};
}

// Three late bursts, 32 sparks in all, so the glitter appears as the shells slow down. The last
// are born at 540 ms and live up to 0.8 s, so they are gone after 1.34 s.
ParticleEffect Glitter(Color color) {
    return {.sprites = {CommonSprite("fx_spark"), CommonSprite("fx_star")},
            .bursts = {{12, 220ms}, {12, 380ms}, {8, 540ms}},
            .shape = EmitterShape::Disc(300),
            .lifetime = {0.4f, 0.8f},
            .speed = {10, 70},
            .size = {30, 64},
            .colors = {color, palette::kHalo, palette::kCream},
            .gravity = {0, -260},
            .spin = {-200, 200},
            .sizeOverLife = {{0, 0}, {0.2f, 1}, {1, 0.1f}}};
}

// Gives any effect the motion of the gust. The fields set here replace those of the effect passed
// in, so sprites, size, speed and spin are what a caller can choose. It works on its own copy.
ParticleEffect Blown(ParticleEffect effect, float perSecond) {
    effect.duration = 750ms;
    effect.rate = perSecond;
    effect.shape = EmitterShape::Box(kGustBox);
    effect.lifetime = {0.5f, 0.8f};
    effect.direction = {2, 16};
    // The particles are born in plain view all over the box, so they fade in over the first
    // quarter of their life and do not pop up.
    effect.alphaOverLife = {{0, 0}, {0.25f, 1}, {0.7f, 1}, {1, 0}};
    return effect;
}

} // namespace

std::vector<ParticleEffect> Touch() {
    return {Shockwave(320, palette::kHalo), SparkleBurst(190, 14)};
}

std::vector<ParticleEffect> Wind() {
    const ParticleEffect gusts{.sprites = {PowerUpSprite("wind_curl"), PowerUpSprite("wind_line")},
                               .speed = {900, 1400},
                               .size = {320, 480},
                               .alignToMotion = true};
    const ParticleEffect leaves{.sprites = {CommonSprite("fx_leaf"), CommonSprite("fx_petal")},
                                .speed = {800, 1500},
                                .size = {44, 74},
                                .rotation = {0, 360},
                                .gravity = {0, 500},
                                .spin = {-420, 420},
                                .tumble = {0.8f, 2}};
    // Over 750 ms these rates come to about 15 gusts and 45 leaves.
    return {Blown(gusts, 20), Blown(leaves, 60)};
}

// Both layers loop, because the flight decides when they stop. World space leaves the particles
// where they were born; otherwise the trail would travel along with the rocket. The rate over
// distance adds particles where the rocket is fast, so the trail does not tear.
std::vector<ParticleEffect> Trail() {
    const ParticleEffect fire{.sprites = {CommonSprite("fx_dot")},
                              .space = ParticleSpace::World,
                              .looping = true,
                              .rate = 30,
                              .rateOverDistance = 0.1f,
                              .lifetime = {0.25f, 0.45f},
                              .speed = {0, 40},
                              .size = {36, 54},
                              .colors = {kEmber, palette::kAmber, palette::kHalo},
                              .sizeOverLife = {{0, 1}, {1, 0.15f}}};
    // Thinner than the fire but faster and longer lived, so the sparks scatter and fall out of the
    // trail.
    const ParticleEffect sparks{.sprites = {CommonSprite("fx_spark"), CommonSprite("fx_star")},
                                .space = ParticleSpace::World,
                                .looping = true,
                                .rate = 30,
                                .rateOverDistance = 0.025f,
                                .lifetime = {0.4f, 0.8f},
                                .speed = {40, 200},
                                .size = {24, 50},
                                .colors = {palette::kHalo, palette::kPaleGold, kEmber},
                                .gravity = {0, -420},
                                .spin = {-240, 240},
                                .sizeOverLife = {{0, 1}, {1, 0.2f}}};
    return {fire, sparks};
}

std::vector<ParticleEffect> Explosion(int colorScheme) {
    // The colours repeat after three rockets: schemes 0, 1 and 2 differ, and 3 looks like 0 again.
    // The cast comes before the remainder, so even a negative scheme gives a valid index.
    const Color color = kBurstColors[static_cast<std::size_t>(colorScheme) % kBurstColors.size()];
    // A fast outer shell in the rocket's colour surrounds a slower, sparser one in the halo
    // colour, which keeps the middle of the burst from looking empty.
    return {Halo(620, color), Shockwave(520, palette::kPaleGold), Shell(34, 1350, color),
            Shell(18, 760, palette::kHalo), Glitter(color)};
}

} // namespace PowerUpParticles

} // namespace zolvane
