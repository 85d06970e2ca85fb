/*
 * Builds a screen's backdrop in layers: a mirrored scene with tinted side shades, particles in the
 * air, two rocking boughs and a gradient under the top bar. The nodes are built once for all
 * backgrounds. Views attached to them share the given ThemesHandler and swap the sprite, tint or
 * gradient, or switch an emitter, when a background has loaded. Whatever differs by background
 * sits in tables indexed by its id, so the entries of those tables must stay in the same order.
 */
#include "gameplay/themes/LivingBackground.h"

#include "framework/look/Particles.h"
#include "framework/look/Pictures.h"
#include "gameplay/themes/ThemeBackgroundViews.h"

#include <cmath>
#include <numbers>

namespace zolvane {

namespace {

constexpr PerBackground<Color> kShades{Color::Hex(0x06222b), Color::Hex(0x2a1a38), Color::Hex(0x0c1834),
                                       Color::Hex(0x200d10), Color::Hex(0x101a2e)};

constexpr Vec2 kAirSize{1240, 2400};
constexpr Vec2 kLakePosition{0, -640};
constexpr Vec2 kLakeSize{1080, 880};

/// The boughs reach 40 units out of the window, which hides their roots at up to this angle.
constexpr float kSwayAngle = 2.5f;
// Used as it is on the right and with x negated on the left, so both roots move 30 units outward
// and 20 down.
constexpr Vec2 kBoughOffset{30, -20};

/// Keeps the top bar's light text clear of the boughs.
constexpr float kTopShadeHeight = 300;
constexpr float kTopShadeAlpha = 0.55f;

/// Rocks its node about its pivot, in a slow swing with a quicker breath on top.
class Sway final : public Component {
public:
    // The period is a divisor in Update, so it must not be zero.
    Sway(Node& node, Seconds period) : Component(node), _period(period) {}

private:
    void Update(Seconds deltaTime) override {
        // The blend is 80% swing and 20% breath. Both are sines, so the result stays within -1 to
        // 1 and the angle within kSwayAngle, which the hidden roots depend on.
        constexpr float kBreathShare = 0.2f;
        // Must be a whole number: when the phase wraps from 1 to 0 the breath has then done
        // complete turns, and the bough does not jump.
        constexpr float kBreathsPerSwing = 3;
        // The phase is a fraction of the period. Wrapping it keeps the float precise however long
        // the screen stays open: 0.95 plus a step of 0.1 becomes 0.05.
        _phase = std::fmod(_phase + deltaTime / _period, 1.0f);
        const float angle = 2 * std::numbers::pi_v<float> * _phase;
        const float swing = Lerp(std::sin(angle), std::sin(angle * kBreathsPerSwing + 1), kBreathShare);
        GetNode().SetLocalEuler({0, 0, kSwayAngle * swing});
    }

    Seconds _period;
    float _phase = 0;
};

/// Born anywhere in the air, and fading in and out, so that the window's shape does not matter.
ParticleEffect Airborne(float perSecond, Spread lifetime, Spread size) {
    // Alpha rises over the first fifth of a life and falls over the last quarter: a particle that
    // lives 6 seconds takes 1.2 to appear and 1.5 to vanish.
    return {.looping = true,
            .prewarm = true,
            .playOnEnable = true,
            .rate = perSecond,
            .shape = EmitterShape::Box(kAirSize),
            .lifetime = lifetime,
            .size = size,
            .alphaOverLife = {{0, 0}, {0.2f, 1}, {0.75f, 1}, {1, 0}}};
}

// Keeps the box and fade of Airborne and adds the drift. One spin value covers both directions: 90
// gives -90 to 90.
ParticleEffect Falling(float perSecond, Spread size, Spread speed, Spread direction, float spin) {
    ParticleEffect effect = Airborne(perSecond, {6, 9}, size);
    effect.speed = speed;
    effect.direction = direction;
    effect.rotation = {0, 360};
    effect.spin = {-spin, spin};
    effect.sway = {15, 45};
    effect.swayFrequency = {0.2f, 0.4f};
    return effect;
}

ParticleEffect Tumbling(ParticleEffect effect) {
    effect.tumble = {0.15f, 0.45f};
    return effect;
}

ParticleEffect Fireflies() {
    ParticleEffect effect = Airborne(5, {3, 5}, {36, 72});
    effect.speed = {15, 30};
    effect.sway = {8, 24};
    return effect;
}

// Swaps the air's box for the lake's, and the fade-in for a full start, so that a ring shows while
// it is still small and fades as it widens.
ParticleEffect RainRings() {
    ParticleEffect effect = Airborne(7, 1.6f, {120, 190});
    effect.shape = EmitterShape::Box(kLakeSize);
    effect.sizeOverLife = {{0, 0.15f, 2}, {1, 1}};
    effect.alphaOverLife = {{0.2f, 1}, {1, 0}};
    return effect;
}

struct Ambience {
    ParticleEffect effect;
    Vec2 position;
};

// The place in this list is the background id. The array is made anew for each call, so the caller
// may move the effects out of it.
PerBackground<Ambience> Ambiences() {
    return {{{Fireflies()},
             {Tumbling(Falling(2.4f, {22, 36}, {60, 100}, {235, 260}, 90))},
             {RainRings(), kLakePosition},
             {Tumbling(Falling(2, {32, 52}, {70, 120}, {255, 290}, 120))},
             {Falling(4, {16, 44}, {35, 70}, {260, 280}, 30)}}};
}

void AddAmbiences(Node& parent, ThemesHandler& themesHandler) {
    int id = 0;
    for (Ambience& ambience : Ambiences()) {
        // An atlas costs no memory until something of it is drawn.
        ambience.effect.sprites = {LoadSprite(ThemesHandler::BackgroundAddress(id), "ambient")};
        ParticleEmitter& emitter = AddParticles(parent, ambience.position, std::move(ambience.effect));
        // Off until the enabler's first reload, which turns on just the emitter whose id is the
        // current background's.
        emitter.SetEnabled(false);
        emitter.GetNode().Add<UIView_ThemeBackgroundGraphicEnabler>(themesHandler, emitter, id++);
    }
}

Image& AddThemedImage(Node& node, ThemesHandler& themesHandler, std::string key, bool resize) {
    auto& image = node.Add<Image>();
    node.Add<UIView_ThemeBackgroundImage>(themesHandler, image,
                                          UIView_ThemeBackgroundImage::Source{.key = std::move(key), .resize = resize});
    return image;
}

// The root rocks while the picture hangs below it as a child. The resizing view sets the size and
// pivot of the picture's node only, so a new sprite leaves the rocking point where it was.
void AddBough(Node& root, ThemesHandler& themesHandler, std::string key, Seconds period) {
    root.Add<Sway>(period);
    AddThemedImage(root.AddChild("Picture"), themesHandler, std::move(key), true);
}

void AddTopShade(Node& parent, ThemesHandler& themesHandler) {
    PerBackground<Gradient> gradients;
    std::ranges::transform(kShades, gradients.begin(), [](Color shade) {
        // Holds its alpha for 0.4 of the strip, 120 of 300 units, then fades to the same colour at
        // alpha 0, so the hue does not shift on the way.
        return Gradient{{{0.4f, shade.WithAlpha(kTopShadeAlpha)}, {1, shade.WithAlpha(0)}}};
    });
    Node& node = parent.AddChild("TopShade", {0, -kTopShadeHeight / 2}, {0, kTopShadeHeight}, Anchors::TopEdge());
    node.Add<UIView_ThemeBackgroundGradient>(themesHandler, node.Add<Image>(), std::move(gradients));
}

} // namespace

void AddLivingBackground(Node& parent, ThemesHandler& themesHandler) {
    Node& scene = parent.AddChild("Scene").Stretch();
    AddThemedImage(scene, themesHandler, "gameplay_background", false).fit = Image::Fit::Mirrored;
    for (Image* shade : AddSideShades(scene))
        shade->GetNode().Add<UIView_ThemeBackgroundGraphicColor>(themesHandler, *shade, kShades);
    AddAmbiences(parent, themesHandler);
    // The unequal periods keep the boughs out of step: 7.4 and 9.2 seconds meet again only after
    // 340.4, or 46 swings against 37.
    AddBough(parent.AddChild("LeftBough", {-kBoughOffset.x, kBoughOffset.y}, {}, Anchors::TopLeft()), themesHandler,
             "gameplay_background_item", 7.4s);
    AddBough(parent.AddChild("RightBough", kBoughOffset, {}, Anchors::TopRight()), themesHandler,
             "gameplay_background_item2", 9.2s);
    AddTopShade(parent, themesHandler);
}

// Throws std::out_of_range for an id outside the table. Ids from ThemesHandler::BackgroundId() are
// already within it.
Color BackgroundShade(int backgroundId) {
    return kShades.at(backgroundId);
}

} // namespace zolvane
