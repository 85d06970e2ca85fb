#include "framework/ui/BackKey.h"

#include "engine/core/Timeline.h"
#include "engine/scene/Scene.h"
#include "engine/ui/HitMap.h"
#include "engine/ui/Input.h"

#include <tuple>

namespace zolvane {
namespace {

PointerTarget* FrontmostCloseControl(const HitMap& map) {
    const auto depth = [](const HitMap::Entry& entry) {
        return std::tuple(entry.sceneIndex, entry.inherited.sorting, entry.rank);
    };
    const HitMap::Entry* front = nullptr;
    for (const HitMap::Entry& entry : map.Entries())
        if (entry.target->Name() == kCloseControl && (!front || depth(*front) < depth(entry)) &&
            map.FindTapPoint(*entry.target))
            front = &entry;
    return front ? front->target : nullptr;
}

const BackKeyAction* UncoveredAction(Scene& scene, const HitMap& map) {
    const HitMap::Entry* cover = map.FrontAt(scene.GetScreen().pixels / 2.0f);
    const BackKeyAction* found = nullptr;
    scene.Walk([&](const Component& component, const Inherited& inherited) {
        const auto* action = dynamic_cast<const BackKeyAction*>(&component);
        if (action && inherited.blocksRaycasts && inherited.interactable &&
            (!cover || cover->target->GetNode().IsWithin(action->GetNode())))
            found = action;
    });
    return found;
}

} // namespace

void BackKey::Press() {
    const std::vector<Scene*> scenes = Input::Current().Scenes();
    const HitMap map(scenes);
    if (PointerTarget* control = FrontmostCloseControl(map))
        return control->OnClick.Invoke();
    for (Scene* scene : scenes)
        if (const BackKeyAction* action = UncoveredAction(*scene, map); action && !scene->GetTimeline().IsHeld())
            return action->action();
}

} // namespace zolvane
