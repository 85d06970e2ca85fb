/*
 * Takes a snapshot of the pointer targets by walking the scenes once, then answers each question
 * from that list. `AllAt` tests and sorts the targets under a pixel, `HolderOf` lets one higher in
 * the tree claim the press, and `PressedAt` joins the two. `FindTapPoint` tries pixels through
 * `PressedAt`, so its answer agrees with what a landing finger would do. The entries handed out
 * point into the list, so they last no longer than the map.
 */
#include "engine/ui/HitMap.h"

#include "engine/core/Timeline.h"
#include "engine/scene/Scene.h"

#include <tuple>

namespace zolvane {
namespace {

/// A tap point is looked for on a grid that has this many rings round its middle.
constexpr int kSampleRings = 10;

const Screen& ScreenOf(const PointerTarget& target) {
    return target.GetNode().GetScene().GetScreen();
}

} // namespace

Vec2 HitMap::Entry::ToWorld(Vec2 pixel) const {
    return inherited.camera->ScreenToWorld(pixel, ScreenOf(*target));
}

HitMap::HitMap(const std::vector<Scene*>& scenes) {
    int rank = 0;
    for (int index = 0; index < std::ssize(scenes); ++index) {
        if (scenes[index]->GetTimeline().IsHeld())
            continue;
        scenes[index]->Walk([&](Component& component, const Inherited& inherited) {
            auto* target = dynamic_cast<PointerTarget*>(&component);
            if (!target || !inherited.blocksRaycasts)
                return;
            // An interface target takes a new rank, and so does whatever follows one, so that only
            // a run of world targets shares a rank. World, world, button, world get 0, 0, 1, 2.
            if (target->IsInterface() || (!_entries.empty() && _entries.back().target->IsInterface()))
                ++rank;
            _entries.push_back({target, inherited, index, rank});
        });
    }
}

const HitMap::Entry* HitMap::Find(const PointerTarget* target) const {
    const auto found = std::ranges::find(_entries, target, &Entry::target);
    // A listed target may have been closed since the map was made, so it is asked again whether it
    // is live. Null matches no entry.
    return found != _entries.end() && found->target->IsLive() ? &*found : nullptr;
}

std::vector<const HitMap::Entry*> HitMap::AllAt(Vec2 pixel) const {
    std::vector<std::tuple<int, Sorting, int, float, const Entry*>> hits;
    for (const Entry& entry : _entries) {
        const Vec2 world = entry.ToWorld(pixel);
        if (!entry.target->IsLive() || (entry.inherited.clip && !entry.inherited.clip->Contains(world)))
            continue;
        if (const auto depth = entry.target->Intersect(world))
            hits.emplace_back(entry.sceneIndex, entry.inherited.sorting, entry.rank, -*depth, &entry);
    }
    // Descending, so a later scene, a higher sorting and a higher rank come first. Depth was
    // negated to let the smaller z win: of 2 and 5, -2 sorts before -5. In a full tie the entry
    // with the higher address wins, which is the one walked later.
    std::ranges::sort(hits, std::greater());

    std::vector<const Entry*> entries;
    for (const auto& hit : hits)
        entries.push_back(std::get<const Entry*>(hit));
    return entries;
}

const HitMap::Entry* HitMap::FrontAt(Vec2 pixel) const {
    const auto hits = AllAt(pixel);
    return hits.empty() ? nullptr : hits.front();
}

std::vector<const HitMap::Entry*> HitMap::Above(const Entry& entry) const {
    std::vector<const Entry*> above;
    // A subtree that is sorted apart, such as an open drop-down list, is no longer part of what it hangs from.
    for (const Node* node = entry.target->GetNode().Parent(); node; node = node->Parent())
        if (const Entry* found = Find(node->Find<PointerTarget>()))
            if (found->TakesPresses() && found->inherited.sorting == entry.inherited.sorting)
                above.push_back(found);
    return above;
}

const HitMap::Entry& HitMap::HolderOf(const Entry& entry, const Pointer& pointer) const {
    // An entry that claims the pointer itself keeps it, so the inner of two nested scroll views
    // wins.
    if (!entry.target->Claims(pointer))
        for (const Entry* above : Above(entry))
            if (above->target->Claims(pointer))
                return *above;
    return entry;
}

const HitMap::Entry* HitMap::PressedAt(Vec2 pixel) const {
    const Entry* front = FrontAt(pixel);
    // Both positions are the same and nothing is dragging, as for a finger that has just landed.
    const Entry* holder = front ? &HolderOf(*front, {pixel, pixel}) : nullptr;
    return holder && holder->TakesPresses() ? holder : nullptr;
}

std::optional<Vec2> HitMap::FindTapPoint(const PointerTarget& target) const {
    const Entry* entry = Find(&target);
    if (!entry || !entry->TakesPresses())
        return {};
    const Camera& camera = *entry->inherited.camera;
    const Rect view = camera.View(ScreenOf(target).pixels);
    const Rect area = target.WorldBounds().Intersection(view).Intersection(entry->inherited.clip.value_or(view));
    if (area.IsEmpty())
        return {};

    // The area is split into 21 cells each way and sampled at their centres, so no sample lies on
    // the edge. A width of 210 gives steps of 10, which reach 100 from the middle while the edge
    // is at 105.
    const Vec2 step = area.Size() / (2.0f * kSampleRings + 1);
    // Goes outwards, so that the first pixel that passes is near the middle. A ring's top and
    // bottom rows are walked in full and the rows between only at their two ends: ring 2 has 5 + 2
    // + 2 + 2 + 5 = 16 points. Ring 0 counts as a full row, which keeps the step of x from being
    // 0.
    for (int ring = 0; ring <= kSampleRings; ++ring)
        for (int y = -ring; y <= ring; ++y)
            for (int x = -ring; x <= ring; x += std::abs(y) == ring ? 1 : 2 * ring) {
                const Vec2 world = area.Centre() + step * Vec2(x, y);
                // Rounded before the test, so that the pixel tested is the very one returned.
                const Vec2 pixel = glm::round(camera.WorldToScreen(world, ScreenOf(target)));
                if (PressedAt(pixel) == entry)
                    return pixel;
            }
    return {};
}

} // namespace zolvane
