/*
 * Draws large numbers of props from one sorted list and sways them in the wind. The constructor
 * places the hand-set copies first, then the woods, and sorts the lot by foot. Update only
 * advances the phase of the wind. Draw relies on the sort to find the slice of props near the view
 * by binary search, then bends and queues a quad for those that are really in it.
 */
#include "meta/grove/map/GroveProps.h"

#include "engine/render/AtlasCache.h"
#include "engine/render/DrawQueue.h"
#include "engine/scene/Node.h"

#include <cmath>
#include <numbers>
#include <random>

namespace zolvane {

namespace {

/// In radians a second, and in radians a canvas unit: gusts travel across the garden.
constexpr float kWindSpeed = 1.3f;
constexpr Vec2 kWindWave{0.006f, 0.011f};

constexpr float kMinWoodSpacing = 50;
/// Rows are closer than columns, as the ground is seen at a slant.
constexpr float kWoodRowShare = 0.75f;
constexpr float kWoodJitter = 0.38f;
constexpr float kWoodSway = 0.012f;
constexpr float kSmallestTree = 0.9f;
constexpr float kLargestTree = 1.35f;
constexpr Color kWoodShade = Color::Hex(0xe2eaf0);

} // namespace

// Only two opposite corners are converted, so the result is a proper rectangle only while the node
// is neither rotated nor flipped.
Rect ViewWithin(const Node& node, const DrawQueue& queue, const Inherited& inherited) {
    const Rect view = inherited.camera->View(queue.GetScreen().pixels);
    return {node.WorldToLocal({view.min, 0}), node.WorldToLocal({view.max, 0})};
}

GroveProps::GroveProps(Node& node, const std::vector<GroveMapData::Props>& props,
                       const std::vector<GroveMapData::Wood>& woods)
    : Component(node) {
    for (const GroveMapData::Props& copies : props) {
        // The kind is added even when its sprite cannot be found, because props refer to kinds by
        // index; Place then skips its copies.
        _kinds.push_back({LoadSprite(GroveMapData::kAtlas, copies.sprite), copies.sway});
        for (const auto& [x, y, scale] : copies.at)
            Place(_kinds.size() - 1, {x, y}, scale, kWhite);
    }
    for (const GroveMapData::Wood& wood : woods)
        Plant(wood);
    // A higher foot is further away and is drawn first. Props with equal feet keep the order they
    // were placed in, and the search in Draw needs this descending order.
    std::ranges::stable_sort(_props, std::greater(), [](const Prop& prop) { return prop.foot.y; });
}

void GroveProps::Plant(const GroveMapData::Wood& wood) {
    // The floor on spacing also keeps the division below from meeting zero and the number of trees
    // from exploding.
    if (wood.sprites.empty() || wood.spacing < kMinWoodSpacing)
        return;
    const std::size_t firstKind = _kinds.size();
    for (const std::string& name : wood.sprites)
        _kinds.push_back({LoadSprite(GroveMapData::kAtlas, name), kWoodSway});

    // The seed is the number of props placed so far, so a wood grows alike on each run while woods
    // differ from one another. Adding a prop ahead of a wood reshuffles it, as does changing the
    // order of the random calls below.
    std::minstd_rand random(static_cast<unsigned>(_props.size()) + 1);
    const auto share = [&] { return static_cast<float>(random()) / static_cast<float>(random.max()); };
    const Rect area = GroveMapData::ToRect(wood.edges);
    const Vec2 step(wood.spacing, wood.spacing * kWoodRowShare);
    // A 400 by 300 area with spacing 100 has steps of 100 by 75 and a count of 4 by 4. Both edges
    // get trees, which makes 5 by 5, or 25.
    const Vec2Int count(area.Size() / step);
    for (int row = 0; row <= count.y; ++row) {
        for (int column = 0; column <= count.x; ++column) {
            const Vec2 jitter{Lerp(-kWoodJitter, kWoodJitter, share()), Lerp(-kWoodJitter, kWoodJitter, share())};
            const std::size_t kind = firstKind + random() % wood.sprites.size();
            const float scale = Lerp(kSmallestTree, kLargestTree, share());
            const Vec2 foot = area.min + (Vec2(column, row) + jitter) * step;
            Place(kind, foot, scale, Lerp(kWoodShade, kWhite, share()).WithAlpha(1));
        }
    }
}

void GroveProps::Place(std::size_t kind, Vec2 foot, float scale, const Color& tint) {
    const Sprite& sprite = _kinds[kind].sprite;
    if (!sprite)
        return;
    // The sign of the scale flips only the width. With scale -2, bounds from x -10 to 30 become 20
    // to -60, which is why the corners are put in order again below.
    const Vec2 stretch(scale, std::abs(scale));
    const Vec2 from = foot + sprite.Bounds().min * stretch;
    const Vec2 to = foot + sprite.Bounds().max * stretch;
    _props.push_back({kind, foot, {glm::min(from, to), glm::max(from, to)}, scale < 0, tint});
    _reach = std::max(_reach, to.y - from.y);
}

void GroveProps::Update(Seconds deltaTime) {
    // Wrapping at a full turn leaves the sine unchanged and keeps the phase small enough for a
    // float to stay precise.
    _windPhase = std::fmod(_windPhase + deltaTime.count() * kWindSpeed, 2 * std::numbers::pi_v<float>);
}

void GroveProps::Draw(DrawQueue& queue, const Inherited& inherited) {
    const Rect view = ViewWithin(GetNode(), queue, inherited);
    // Skips the props whose feet are so far above the view that not even the tallest could reach
    // down into it.
    auto prop =
        std::ranges::partition_point(_props, [&](const Prop& each) { return each.foot.y > view.max.y + _reach; });
    for (; prop != _props.end() && prop->foot.y > view.min.y - _reach; ++prop) {
        if (view.Intersection(prop->bounds).IsEmpty())
            continue;
        const auto& [sprite, sway] = _kinds[prop->kind];
        const float left = prop->mirrored ? 1 : 0;
        Quad quad = MakeQuad(prop->bounds, sprite.Uv({left, 0}), sprite.Uv({1 - left, 1}), prop->tint);
        // The lean grows with height above the foot, so the foot stays planted. A sway of 0.012
        // moves a top 200 units up by at most 2.4.
        const float lean = sway * std::sin(_windPhase + glm::dot(prop->foot, kWindWave));
        for (Vertex& corner : quad)
            corner.position.x += lean * (corner.position.y - prop->foot.y);
        queue.AddQuads(inherited, GetNode().WorldMatrix(), {.texture = sprite.texture.get()}, {&quad, 1});
    }
}

} // namespace zolvane
