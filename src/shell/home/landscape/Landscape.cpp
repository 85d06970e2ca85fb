/*
 * Builds the home screen's landscape under one stage node: the panorama, then the scenery, the
 * crane and the foreground, each of which is tied to the panorama's size. Clouds, birds, trees and
 * lotuses get components that move them without further help. The parts that have to be driven
 * from outside are handed back in a Landscape, whose references and pointers lead to nodes below
 * the stage and are good only as long as those nodes exist.
 */
#include "shell/home/landscape/Landscape.h"

#include "engine/scene/Screen.h"
#include "engine/tween/Tween.h"
#include "framework/look/Particles.h"
#include "framework/look/Pictures.h"
#include "shell/helpers/UIBehaviourComponentEnabler.h"
#include "shell/helpers/UI_AdjustToBackgroundSize.h"
#include "shell/home/landscape/Creatures.h"
#include "shell/home/landscape/Panorama.h"
#include "shell/home/landscape/UIAnimation_LandscapeCloud.h"
#include "shell/home/landscape/UIAnimation_LandscapeTree.h"
#include "shell/home/landscape/UI_WaterfallGlow.h"

namespace zolvane {
namespace {

// Shared by the streaks, ripples, glow and foam, so that the whole waterfall moves with one
// number.
constexpr float kWaterfallX = -185;

// Sets one scale for both directions. The foam and the hedge call SetLocalScale on the result,
// which replaces this scale and does not multiply it.
Node& AddScenery(Node& parent, std::string_view sprite, Vec2 position, float scale = 1) {
    return AddPicture(parent, HomeSprite(sprite), position).GetNode().SetLocalScale(scale);
}

Panorama& AddPanorama(Node& stage) {
    Node& node = stage.AddChild("Panorama").Stretch();
    node.Add<Image>(HomeSprite("background"));
    const auto addFlank = [&node](const char* name) -> Image& {
        return node.AddChild(name).Add<Image>(LoadSprite("ui/home/flanks", name));
    };
    // Both flanks must exist before the Panorama, whose constructor reads the left one's sprite
    // and anchors the two. Making the left one in its own statement also fixes the order of the
    // children.
    Image& left = addFlank("left");
    return node.Add<Panorama>(left, addFlank("right"));
}

// Spreads four clouds evenly over each lane, then lets every cloud drift by itself with its own
// pace.
void AddClouds(Node& parent, float skyWidth) {
    struct Lane {
        const char* sprite;
        Vec2 first;
        Between height;
        Between pace;
    };
    constexpr Lane kLanes[]{{"cloud_0", {-70, 980}, {940, 1020}, {70, 80}},
                            {"cloud_2", {-470, 860}, {780, 880}, {110, 125}},
                            {"cloud_1", {360, 570}, {530, 620}, {90, 100}}};
    constexpr int kCloudsInLane = 4;
    constexpr float kWidestCloud = 400;

    // The extra 400 puts the ends of a lane 200 beyond each edge of the sky, so a centred cloud of
    // up to 400 units is out of sight when it jumps from one end to the other.
    const float length = skyWidth + kWidestCloud;
    for (const Lane& lane : kLanes)
        for (int index = 0; index < kCloudsInLane; ++index) {
            // Wraps the position into the range from -length / 2 to length / 2, where the drift
            // runs. With a length of 2400 and a first x of 360, the four land at 360, 960, -840
            // and -240.
            const float x = std::remainder(lane.first.x + length * index / kCloudsInLane, length);
            // The first cloud of a lane keeps its written height and the others draw theirs, so
            // the opening picture is partly fixed.
            AddScenery(parent, lane.sprite, {x, index == 0 ? lane.first.y : lane.height.Draw()})
                .Add<UIAnimation_LandscapeCloud>(length / 2, lane.height, lane.pace);
        }
}

void AddRipples(Node& parent, Vec2 position, float width) {
    // At 0.6 rings a second, each living 3.4 seconds, about two are on the water at once. A ring
    // starts and ends transparent while it grows, so it neither pops up nor breaks off.
    ParticleEmitter& rings = AddParticles(parent, position,
                                          {.sprites = {HomeSprite("ripple")},
                                           .looping = true,
                                           .prewarm = true,
                                           .playOnEnable = true,
                                           .rate = 0.6f,
                                           .lifetime = 3.4f,
                                           .size = width,
                                           .sizeOverLife = {{0, 0.15f, 1.5f}, {1, 1, 0.4f}},
                                           .alphaOverLife = {{0, 0}, {0.15f, 1}, {1, 0}}});
    rings.GetNode().Add<UIBehaviourComponentEnabler>(&rings);
}

/// Returns the glow at its foot.
Node& AddWaterfall(Node& parent) {
    constexpr float kStreakEndY = -250;
    // Three copies of one sprite stand at -197, -185 and -175. Their ranges meet end to end
    // without overlapping, which keeps the copies from looking like one streak.
    AddScenery(parent, "waterfall_streak", {kWaterfallX - 12, 100})
        .Add<UI_WaterfallGlow>(kStreakEndY, Between{0.9f, 1.2f});
    AddScenery(parent, "waterfall_streak", {kWaterfallX, 100}).Add<UI_WaterfallGlow>(kStreakEndY, Between{1.2f, 1.6f});
    AddScenery(parent, "waterfall_streak", {kWaterfallX + 10, 100})
        .Add<UI_WaterfallGlow>(kStreakEndY, Between{1.6f, 2});
    AddRipples(parent, {kWaterfallX, -328}, 460);
    Node& glow = AddScenery(parent, "waterfall_glow", {kWaterfallX, -285});
    Node& foam = AddScenery(parent, "waterfall_foam", {kWaterfallX, -318}).SetLocalScale({1, 0.92f, 1});
    // The foam gets taller as it gets narrower, from the scale set above to this one and back, in
    // 1.4 seconds a round.
    Tween::Scale(foam, {0.97f, 1.1f, 1}, 700ms).SetEase(Ease::InOutSine).SetLoops(kForever, LoopType::BackAndForth);
    return glow;
}

// The 2 to 3.5 seconds are for one way, so a full sway takes 4 to 7. The delay sets neighbours off
// at different moments.
void AddSwaying(Node& parent, std::string_view sprite, Vec2 position, Seconds delay, Between angle, float scale = 1) {
    AddScenery(parent, sprite, position, scale).Add<UIAnimation_LandscapeTree>(delay, angle, Between{2, 3.5f});
}

void AddTrees(Node& parent) {
    // Both ends are positive, so trees lean to one side and return upright, unlike the lotuses,
    // whose range of -4 to 4 lets them tip either way.
    constexpr Between kLean{1.5f, 3};
    AddSwaying(parent, "tree_blossom", {-272, 186}, 0s, kLean);
    AddSwaying(parent, "tree_blossom_far", {470, -280}, 1.2s, kLean);
    AddSwaying(parent, "tree_maple", {-430, -320}, 0.5s, kLean);
    AddSwaying(parent, "tree_pine", {16, -30}, 0.9s, kLean);
    // These hide the roots.
    AddScenery(parent, "shrub_cliff", {-250, 166});
    AddScenery(parent, "shrub_pine", {26, -44});
    AddScenery(parent, "shore_rocks", {-430, -340});
}

void AddLotuses(Node& parent) {
    constexpr Between kRocking{-4, 4};
    AddRipples(parent, {272, -630}, 290);
    AddSwaying(parent, "lotus_0", {-416, -616}, 0s, kRocking);
    AddSwaying(parent, "lotus_1", {-264, -672}, 0.7s, kRocking);
    AddSwaying(parent, "lotus_2", {464, -686}, 0.3s, kRocking);
}

/// On the left for a `side` of -1, on the right for 1. Returns the flowers in the order the wind reaches them.
std::vector<Node*> AddFlowerBed(Node& parent, float side, std::string_view blossom) {
    // Multiplying x by `side` mirrors the bed about the middle: the tall iris stands at -484 on
    // the left and at 484 on the right.
    std::vector<Node*> flowers{&AddScenery(parent, "iris_tall", {side * 484, -1125}),
                               &AddScenery(parent, "iris_short", {side * 410, -1140}),
                               &AddScenery(parent, "iris_small", {side * 507, -1140})};
    // The hedge is kept out of the list, so whoever moves the flowers leaves it alone. Its picture
    // is flipped on the right side, where the scale is -1.
    AddScenery(parent, "hedge", {side * 400, -1170}).SetLocalScale({-side, 1, 1});
    flowers.push_back(&AddScenery(parent, blossom, {side * 470, -1182}));
    flowers.push_back(&AddScenery(parent, blossom, {side * 360, -1178}, 0.75f));
    flowers.push_back(&AddScenery(parent, blossom, {side * 278, -1184}, 0.55f));
    // Leftmost first in both beds, since the wind blows to the right. The right bed therefore
    // begins with the flower at 278, nearest the middle, and the left one with the iris at -507.
    std::ranges::sort(flowers, {}, [](const Node* flower) { return flower->AnchoredPosition().x; });
    return flowers;
}

ParticleEffect BlossomPetals() {
    ParticleEffect petals = FallingPetals({170, 90}, 5);
    petals.sprites = {HomeSprite("petal")};
    // With both off, no petals are in the air when the screen opens; the emitter has to be started
    // through Landscape::flowers.
    petals.prewarm = petals.playOnEnable = false;
    petals.lifetime = {7, 10};
    petals.direction = {295, 345};
    petals.size = {16, 30};
    return petals;
}

ParticleEffect WindCurls(Seconds period) {
    return {.sprites = {HomeSprite("wind")},
            .duration = period,
            .looping = true,
            .bursts = {{1, 0s}, {1, 0.5s}, {1, 1.1s}, {1, 1.8s}},
            .shape = EmitterShape::Box({200, 900}),
            .lifetime = {2, 2.6f},
            .direction = {-2, 8},
            .speed = {380, 480},
            .size = {260, 380},
            .alphaOverLife = {{0, 0}, {0.4f, 0.8f}, {1, 0}}};
}

} // namespace

Sprite HomeSprite(std::string_view name) {
    return LoadSprite("ui/home", name);
}

Landscape BuildLandscape(Node& stage, Seconds windPeriod) {
    const Panorama& panorama = AddPanorama(stage);
    // Returns the node it was given, so a group can be tied to the panorama in the same expression
    // that creates it.
    const auto onBackground = [&panorama](Node& node) -> Node& {
        node.Add<UI_AdjustToBackgroundSize>(panorama.GetNode());
        return node;
    };

    Node& scenery = onBackground(stage.AddChild("Scenery"));
    // The lanes must span the flanks too, so they take the width of all three pictures and not
    // that of the stage.
    AddClouds(scenery, panorama.Width());
    AddBirds(scenery);
    Node& glow = AddWaterfall(scenery);
    AddTrees(scenery);
    AddLotuses(scenery);
    Node& crane = onBackground(AddCrane(stage));

    Node& foreground = onBackground(stage.AddChild("Foreground"));
    Node& particles = foreground.AddChild("Particles");
    // A braced list is evaluated from top to bottom, so this order is also the one in which the
    // foreground's children are added: the butterfly, then the left bed, then the right.
    return {.crane = crane,
            .butterflyView = AddButterfly(foreground),
            .particlesView = particles,
            .flowers = AddParticles(particles, {-272, 290}, BlossomPetals()),
            .wind = AddParticles(particles, {-480, -380}, WindCurls(windPeriod)),
            .leftFlowers = AddFlowerBed(foreground, -1, "flower_pink"),
            .rightFlowers = AddFlowerBed(foreground, 1, "flower_gold"),
            .waterfallGlow = glow};
}

} // namespace zolvane
