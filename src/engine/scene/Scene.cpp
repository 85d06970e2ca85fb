/*
 * Runs a tree of nodes through each frame. `Update` and `LateUpdate` go through a flat list of
 * live components that is rebuilt only after the tree was marked as changed, while `Draw` walks
 * the tree itself so that inherited state can pass from parent to child. Nodes handed to `Discard`
 * stay in memory until the end of `LateUpdate`, because the list may still point into them.
 */
#include "engine/scene/Scene.h"

#include "engine/core/Log.h"
#include "engine/core/Timeline.h"

namespace zolvane {

Scene::Scene(std::string name, Timeline& timeline, const Screen& screen)
    : _timeline(timeline), _root(*this, nullptr, std::move(name)), _canvasRoot(_root.AddChild("Canvas")) {
    // At 120 canvas units to a world unit, the canvas width of 1080 spans 9 world units.
    _canvasRoot.SetLocalScale(1 / kCanvasUnitsPerWorldUnit).SetLocalPosition({0, 0, kCanvasWorldZ});
    SetScreen(screen);
}

Scene::~Scene() {
    // Everything is disabled and stopped while the whole tree still exists.
    _root.Destroy();
}

void Scene::SetScreen(const Screen& screen) {
    _screen = screen;
    _camera = Camera::Fitting(screen);
    _canvasRoot.SetSize(screen.CanvasSize());
}

void Scene::Update() {
    if (_timeline.IsHeld())
        return;
    for (Component* component : LiveComponents()) {
        // The flag is set before `Start` runs, so it is called once even if it fails. Liveness is
        // tested again below, since `Start` may have ended it.
        if (component->IsLive() && !std::exchange(component->_started, true))
            kCoreLog.Guard([&] { component->Start(); });
        if (component->IsLive())
            kCoreLog.Guard([&] { component->Update(_timeline.DeltaTime()); });
    }
}

void Scene::LateUpdate() {
    for (Component* component : LiveComponents())
        if (component->IsLive())
            kCoreLog.Guard([&] { component->LateUpdate(); });
    _discarded.clear();
}

void Scene::Draw(DrawQueue& queue) {
    Walk([&](Component& component, const Inherited& inherited) {
        if (inherited.alpha > 0)
            component.Draw(queue, inherited);
    });
}

void Scene::Discard(std::unique_ptr<Node> node) {
    _discarded.push_back(std::move(node));
}

const std::vector<Component*>& Scene::LiveComponents() {
    if (std::exchange(_treeChanged, false)) {
        _live.clear();
        CollectLive(_root);
    }
    return _live;
}

void Scene::CollectLive(const Node& node) {
    if (!node.IsActive())
        return;
    for (const auto& component : node.Components())
        if (component->IsLive())
            _live.push_back(component.get());
    for (const auto& child : node.Children())
        CollectLive(*child);
}

} // namespace zolvane
