#pragma once

#include "engine/scene/Inherited.h"
#include "engine/scene/Node.h"

#include <memory>
#include <string>
#include <vector>

namespace zolvane {

/// A tree of nodes on one timeline. It is built asleep: no component is live before `Activate`.
class Scene {
public:
    Scene(std::string name, Timeline& timeline, const Screen& screen = {});
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Timeline& GetTimeline() const { return _timeline; }
    /// The world's origin.
    Node& Root() { return _root; }
    /// Measured in canvas units, and as large as the window.
    Node& CanvasRoot() { return _canvasRoot; }

    const Screen& GetScreen() const { return _screen; }
    void SetScreen(const Screen& screen);
    const Camera& MainCamera() const { return _camera; }

    void Activate() { _root.SetActive(true); }

    /// Before the frame's tweens and flows. Does nothing while its timeline is held.
    void Update();
    /// After them. Also frees the nodes that were destroyed.
    void LateUpdate();
    void Draw(DrawQueue& queue);

    /// Calls `visit(Component&, const Inherited&)` for each live component of each visible node, in tree order.
    /// The visitor must not change the tree.
    template <typename Visitor>
    void Walk(Visitor&& visit) {
        Walk(_root, Inherited{.camera = &_camera}, visit);
    }

private:
    friend class Component;
    friend class Node;

    template <typename Visitor>
    static void Walk(Node& node, Inherited inherited, Visitor& visit) {
        if (!node.IsActive())
            return;
        for (const auto& component : node.Components())
            if (component->IsLive())
                component->Affect(inherited);
        if (!inherited.visible)
            return;
        for (const auto& component : node.Components())
            if (component->IsLive())
                visit(*component, std::as_const(inherited));
        for (const auto& child : node.Children())
            Walk(*child, inherited, visit);
    }

    void MarkTreeChanged() { _treeChanged = true; }
    void Discard(std::unique_ptr<Node> node);
    const std::vector<Component*>& LiveComponents();
    void CollectLive(const Node& node);

    Timeline& _timeline;
    Screen _screen;
    Camera _camera;
    std::vector<Component*> _live;
    bool _treeChanged = true;
    Node _root;
    Node& _canvasRoot;
    std::vector<std::unique_ptr<Node>> _discarded;
};

} // namespace zolvane
