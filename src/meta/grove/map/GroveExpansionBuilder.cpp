/*
 * Builds the nodes of one expansion of the garden and hands them to the view that governs it. The
 * building, the covers and the sign go under a "view" node, while the terrain goes to a parent of
 * its own beneath everything that stands. The building, its unlock effect and the sign start
 * inactive. An id that differs from its base id marks an effect that lies over another expansion,
 * and such a one gets neither an enabled collider nor a sign that can show.
 */
#include "meta/grove/map/GroveExpansionBuilder.h"

#include "engine/assets/Assets.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/AtlasCache.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/BoxCollider.h"
#include "framework/look/Label.h"
#include "framework/look/Pictures.h"
#include "meta/grove/map/GroveMapLog.h"
#include "meta/grove/map/GroveProps.h"
#include "meta/grove/map/GroveSortingOrder.h"
#include "meta/grove/map/HarmonyBuildingUnlock.h"
#include "meta/grove/map/UIView_HarmonyGroveExpansion.h"

namespace zolvane {

namespace {

constexpr Color kUnlockGold = Color::Hex(0xffc94f);

// Never returns null: an AssetError is logged and an empty skeleton takes its place, so that one
// bad file doesn't stop the whole map from being built. Other exceptions pass through to the
// caller.
std::shared_ptr<const SkeletonData> LoadExpansionSkeleton(const std::string& id) {
    const std::string address = "grove/skeletons/" + id + ".json";
    try {
        return SkeletonData::Parse(Assets().Read(address), address);
    } catch (const AssetError& error) {
        kGroveMapLog.Error("Cannot read {}: {}", address, error.what());
        return std::make_shared<SkeletonData>();
    }
}

// A single particle, which grows from 0.3 of its size, 285 units, to the full 950 in the first
// quarter of its 1.5 seconds.
ParticleEffect UnlockRays() {
    return {.sprites = {CommonSprite("rays")},
            .additive = true,
            .playOnEnable = true,
            .bursts = {{1}},
            .lifetime = 1.5f,
            .size = 950,
            .colors = {kUnlockGold},
            .spin = 30,
            .sizeOverLife = Curve{{0, 0.3f, 6}, {0.25f, 1}}};
}

ParticleEffect UnlockPetals() {
    return {.sprites = {CommonSprite("fx_petal")},
            .playOnEnable = true,
            .bursts = {{46}},
            .shape = EmitterShape::Disc(150),
            .lifetime = {1.1f, 1.5f},
            .speed = {350, 950},
            .size = {22, 38},
            .rotation = {0, 360},
            .gravity = {0, -260},
            .drag = 2.6f,
            .spin = {-200, 200},
            .tumble = {0.5f, 1.5f}};
}

// Both emitters play on enable, so activating the returned group's node is what sets them off. The
// rays share the dark screen's order, 6, and stay behind the lifted building at 7, while the
// petals at 8 fly in front of it.
CanvasGroup& AddUnlockEffect(Node& parent, Vec2 position) {
    Node& effect = parent.AddChild("unlock effect", position).SetActive(false);
    Node& rays = effect.AddChild("rays");
    rays.Add<GroveSortingOrder>(GroveMap::kDarkScreenOrder);
    rays.Add<ParticleEmitter>(UnlockRays());
    Node& petals = effect.AddChild("petals");
    petals.Add<GroveSortingOrder>(GroveMap::kEffectsOrder);
    petals.Add<ParticleEmitter>(UnlockPetals());
    return effect.Add<CanvasGroup>();
}

Node& AddNoConnectionSign(Node& parent) {
    Node& sign = parent.AddChild("no connection").SetActive(false);
    AddPicture(sign, LoadSprite(GroveMapData::kAtlas, "no_connection"));
    AddLabel(sign, "no_connection", {0, -52}, {270, 56}, {.size = 34, .color = palette::kCream});
    return sign;
}

} // namespace

UIView_HarmonyGroveExpansion& BuildGroveExpansion(const GroveExpansionSite& site, const GroveMapData::Expansion& data,
                                                  const GroveMapReferences& references) {
    const Rect bounds = GroveMapData::ToRect(data.bounds);
    const bool isEffect = BaseExpansionId(data.id) != data.id;
    // The outer node carries the position in the map. The bounds, the mid point and the covers are
    // measured from it.
    Node& node = site.buildings.AddChild(data.id, data.position).AddChild("view");

    Node& building = node.AddChild("building").SetActive(false);
    auto& outline = building.AddChild("outline").Add<SpriteRenderer>();
    auto& skeleton = building.AddChild("skeleton").Add<Skeleton>(LoadExpansionSkeleton(data.id));
    // Additive and at zero alpha, so it adds nothing to the picture until its alpha is raised.
    auto& fill = building.AddChild("fill").Add<SpriteRenderer>(Sprite(), kUnlockGold.WithAlpha(0));
    fill.additive = true;
    auto& lift = building.Add<GroveSortingOrder>(GroveMap::kUnlockedBuildingOrder);
    // Off at first, so that the building keeps its place among the rest of the garden at order 0.
    // When on, it puts the building above the dark screen.
    lift.SetEnabled(false);
    // The dark screen is the one from the site, shared by all the expansions, whereas the lift,
    // the fill and the effect belong to this one.
    auto& unlock = building.Add<HarmonyBuildingUnlock>(HarmonyBuildingUnlock::Parts{
        .lift = lift,
        .fillPhase = fill,
        .VFX = AddUnlockEffect(node, data.midPoint),
        .VFX_DarkScreen = site.darkScreen,
        .isSpecial = isEffect,
    });

    Node& covers = node.AddChild("covers");
    covers.Add<GroveProps>(data.covers);

    // An effect lies over its expansion, which takes the taps and shows the sign for both.
    auto& collider = node.Add<BoxCollider>(Vec3(bounds.Size(), 0), Vec3(bounds.Centre(), 0));
    collider.SetEnabled(!isEffect);
    // A node of its own above the sign, so that for an effect the sign stays hidden even if the
    // sign itself is activated. It stands at a quarter of the mid point's height: 50 for a mid
    // point at 200.
    Node& signPost = node.AddChild("sign post", {0, data.midPoint.y / 4}).SetActive(!isEffect);

    // The terrain repeats the id and position of the building's outer node, because the two hang
    // from different parents and have to line up.
    UIView_HarmonyGroveExpansion::Parts parts{
        .id = data.id,
        .cameraZoom = data.cameraZoom,
        .hasSecondTexture = data.secondTexture,
        .bounds = bounds,
        .camera = site.camera,
        .midPoint = node.AddChild("mid point", data.midPoint),
        .coverViews = covers,
        .building = building,
        .skeletonAnimation = skeleton,
        .outline = outline,
        .terrain = site.terrains.AddChild(data.id, data.position).Add<SpriteRenderer>(),
        .noWifiStateView = AddNoConnectionSign(signPost),
        .buildingAnim = unlock,
        .collider = collider,
    };
    return node.Add<UIView_HarmonyGroveExpansion>(std::move(parts), references);
}

} // namespace zolvane
