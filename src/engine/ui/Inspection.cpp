/*
 * Answers each call from the scenes as they stand at that moment. Controls and tap points come
 * from a `HitMap`, so anything that would stop a real finger counts, while texts are judged only
 * by their alpha, the window and their clip.
 */
#include "engine/ui/Inspection.h"

#include "engine/scene/Scene.h"
#include "engine/text/Text.h"
#include "engine/ui/Box.h"
#include "engine/ui/HitMap.h"

namespace zolvane {
namespace {

bool IsOnScreen(const Text& text, const Inherited& inherited) {
    // Both alphas count: an opaque text below a fully faded node has 0 * 1 = 0 and is left out.
    if (inherited.alpha * text.color.a <= 0)
        return false;
    const Node& node = text.GetNode();
    const Rect lines = text.Bounds();
    const Rect view = inherited.camera->View(node.GetScene().GetScreen().pixels);
    // Measured from the lines of text and not from the node's rectangle, then brought into the
    // world, where the view and the clip are.
    const Rect bounds = Box{Vec3(lines.Centre(), 0), Vec3(lines.Size(), 0)}.Bounds(node.WorldMatrix());
    return !bounds.Intersection(view).Intersection(inherited.clip.value_or(view)).IsEmpty();
}

} // namespace

std::vector<ReachableControl> ListControls(const std::vector<Scene*>& scenes) {
    const HitMap map(scenes);
    std::vector<ReachableControl> controls;
    // A control that is covered, clipped away or not interactable has no tap point, and so is left
    // out.
    for (const HitMap::Entry& entry : map.Entries())
        if (!entry.target->Name().empty())
            if (const auto point = map.FindTapPoint(*entry.target))
                controls.push_back({entry.target->Name(), *point});
    return controls;
}

std::optional<Vec2> FindTapPoint(const std::vector<Scene*>& scenes, const PointerTarget& target) {
    // The map can be dropped straight away, because the result is a pixel and not an entry.
    return HitMap(scenes).FindTapPoint(target);
}

std::vector<VisibleText> ListTexts(const std::vector<Scene*>& scenes) {
    std::vector<VisibleText> texts;
    for (Scene* scene : scenes)
        scene->Walk([&](const Component& component, const Inherited& inherited) {
            if (const auto* text = dynamic_cast<const Text*>(&component); text && IsOnScreen(*text, inherited))
                texts.push_back({text->PlainText(), text->IsClipped()});
        });
    return texts;
}

} // namespace zolvane
