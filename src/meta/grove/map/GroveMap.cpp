/*
 * Builds the whole garden from its data under one "map" node with a camera of its own.
 * BuildGroveMap works from back to front, through the ground, terrains, standing props, buildings
 * and clouds, so the order of its calls decides what covers what at the same sorting order. One
 * dark screen is made for all the expansions and relies on its sorting order instead. The returned
 * GroveMap only refers to parts of the scene, so it must not be used once the map node is gone.
 */
#include "meta/grove/map/GroveMap.h"

#include "engine/particles/ParticleEmitter.h"
#include "engine/render/AtlasCache.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/CanvasGroup.h"
#include "framework/look/Pictures.h"
#include "meta/grove/map/GroveBackdrop.h"
#include "meta/grove/map/GroveExpansionBuilder.h"
#include "meta/grove/map/GroveProps.h"
#include "meta/grove/map/GroveSortingOrder.h"
#include "meta/grove/map/MoveAndScale.h"
#include "meta/grove/map/UIView_HarmonyGroveBackgroundArea.h"
#include "meta/grove/map/UIView_HarmonyGroveClouds.h"

#include <cmath>

namespace zolvane {

namespace {

constexpr const char* kGroundAtlas = "grove/ground";
/// Further than any window sees.
constexpr float kEndless = 40000;
constexpr float kMistDepth = 420;
constexpr Color kUnlockDarkness = Color::Hex(0x04191f, 0.55f);

/// Films all below its node.
class MapCamera final : public Canvas {
public:
    // The canvas points at a member of this same component, so the two live equally long, but a
    // copy would still look through the first one's lens.
    explicit MapCamera(Node& node) : Canvas(node) { camera = &lens; }

    // An orthographic size is half the height seen, in world units: a canvas 2000 high at 100
    // units to the world unit would give 10.
    Camera lens{.orthographicSize = kCanvasHeight / 2 / kCanvasUnitsPerWorldUnit};
};

/// Moves the clouds below its node gently to and fro, each out of step with its neighbours.
class CloudDrift final : public Component {
public:
    using Component::Component;

private:
    static constexpr float kSpeed = 9;
    static constexpr float kRadiansASecond = 0.4f;

    // Adds up a speed instead of placing each cloud from a stored start. With a peak of 9 units a
    // second and 0.4 radians a second, a cloud swings 9 / 0.4 = 22.5 units to either side in a
    // cycle of about 15.7 seconds. Its height serves as the phase, which works because only x
    // changes here. Clouds at the same height move together.
    void Update(Seconds deltaTime) override {
        _time += deltaTime.count();
        for (const auto& cloud : GetNode().Children()) {
            const Vec2 place = cloud->AnchoredPosition();
            const float speed = kSpeed * std::cos(_time * kRadiansASecond + place.y);
            cloud->SetAnchoredPosition(place + Vec2(speed * deltaTime.count(), 0));
        }
    }

    float _time = 0;
};

// At 45 a second and lives of 2.5 to 4 seconds, between about 110 and 180 glints are alive at
// once. Prewarming has them there from the first frame.
ParticleEffect WaterGlints(Vec2 size) {
    return {.sprites = {LoadSprite(GroveMapData::kAtlas, "glint")},
            .looping = true,
            .prewarm = true,
            .playOnEnable = true,
            .rate = 45,
            .shape = EmitterShape::Box(size),
            .lifetime = {2.5f, 4},
            .direction = 180,
            .speed = {4, 12},
            .size = {50, 110},
            .alphaOverLife = Curve{{0, 0}, {0.5f, 0.8f}, {1, 0}}};
}

// Area 3, for example, needs both "ground_3" and "water_3" in the ground atlas.
void AddAreaGround(Node& parent, const GroveMapData::Area& area) {
    const Vec2 centre = GroveMapData::ToRect(area.edges).Centre();
    const std::string number = std::to_string(area.number);
    AddPicture(parent, LoadSprite(kGroundAtlas, "ground_" + number), centre);

    Image& water = AddPicture(parent, LoadSprite(kGroundAtlas, "water_" + number), centre);
    Node& surface = water.GetNode().AddChild("surface").Stretch();
    surface.Add<ParticleEmitter>(WaterGlints(water.sprite.size));
    // The mask starts without a sprite and is handed to the area's view along with the water it
    // lies over.
    water.GetNode().Add<UIView_HarmonyGroveBackgroundArea>(water, surface.Add<SpriteMask>(Sprite()));
}

void AddGround(Node& root, const GroveMapData& data) {
    // Gathered before anything is drawn, because the backdrop takes the whole list when it is made
    // and has to be added ahead of the areas to lie beneath them.
    std::vector<Rect> covered;
    for (const GroveMapData::Area& area : data.areas)
        covered.push_back(GroveMapData::ToRect(area.edges));
    Node& ground = root.AddChild("ground");
    ground.Add<GroveBackdrop>(LoadSprite(kGroundAtlas, "lawn"), LoadSprite(kGroundAtlas, "horizon"), covered);
    for (const GroveMapData::Area& area : data.areas)
        AddAreaGround(ground, area);
    // Centred half its depth below the horizon, so it covers y from -420 to 0. It comes after the
    // areas in order to lie over their upper edge too.
    AddPicture(ground, LoadSprite(kGroundAtlas, "mist"), {0, -kMistDepth / 2}, {kEndless, kMistDepth});
    ground.AddChild("flat").Add<GroveProps>(data.flat);
}

void AddAreaClouds(Node& root, const GroveMapData::Area& area, GroveProgress& grove) {
    Node& node = root.AddChild("clouds");
    std::vector<SpriteRenderer*> clouds;
    for (const GroveMapData::Props& copies : area.clouds) {
        const Sprite sprite = LoadSprite(GroveMapData::kAtlas, copies.sprite);
        for (const auto& [x, y, scale] : copies.at) {
            // A negative scale mirrors the cloud. Only x keeps the sign, so -1.2 becomes {-1.2,
            // 1.2} and the cloud isn't turned upside down.
            Node& cloud = node.AddChild("cloud", {x, y}).SetLocalScale({scale, std::abs(scale), 1});
            clouds.push_back(&cloud.Add<SpriteRenderer>(sprite));
        }
    }
    node.Add<CloudDrift>();
    node.Add<UIView_HarmonyGroveClouds>(area.number, std::move(clouds), grove);
}

CanvasGroup& AddDarkScreen(Node& root) {
    Node& node = root.AddChild("dark screen", {}, Vec2(kEndless)).SetActive(false);
    // Needed because the screen is added before the buildings: by its place among the nodes alone
    // it would lie behind them.
    node.Add<GroveSortingOrder>(GroveMap::kDarkScreenOrder);
    node.Add<Image>(Sprite(), kUnlockDarkness);
    return node.Add<CanvasGroup>();
}

} // namespace

GroveMap BuildGroveMap(Node& screenRoot, const GroveMapData& data, const GroveMapReferences& references) {
    Node& root = screenRoot.AddChild("map");
    const Rect limits = GroveMapData::ToRect(data.cameraLimits);
    // The data is in canvas units, but the camera's position and its limits are in world units.
    const Rect worldLimits{limits.min / kCanvasUnitsPerWorldUnit, limits.max / kCanvasUnitsPerWorldUnit};
    GroveMap map{root, root.Add<MapCamera>().lens, root.Add<MoveAndScale>(worldLimits, references.analyticsHandler)};
    // Where the garden begins, for a screen that has no expansion to look at.
    map.camera.position = worldLimits.At({0.5f, 0});

    AddGround(root, data);
    Node& terrains = root.AddChild("terrains");
    root.AddChild("standing").Add<GroveProps>(data.standing, data.woods);
    CanvasGroup& darkScreen = AddDarkScreen(root);
    const GroveExpansionSite site{terrains, root.AddChild("buildings"), darkScreen, map.camera};
    // The nodes keep the order of the data, so where two expansions overlap, the later one lies on
    // top. The nodes own the views, and the list only points to them.
    for (const GroveMapData::Area& area : data.areas)
        for (const GroveMapData::Expansion& expansion : area.expansions)
            map.expansionViews.push_back(&BuildGroveExpansion(site, expansion, references));
    // A second pass, so that the clouds of one area also cover buildings that reach in from the
    // next.
    for (const GroveMapData::Area& area : data.areas)
        AddAreaClouds(root, area, references.harmonyGroveHandler);
    return map;
}

} // namespace zolvane
