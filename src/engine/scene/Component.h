#pragma once

#include "engine/core/Owner.h"
#include "engine/core/Time.h"

namespace zolvane {

class DrawQueue;
class Node;
struct Inherited;

/// A piece of behaviour or of picture on a node, made with `Node::Add`. Its constructor takes that node first.
///
/// It is live while it is enabled and its node is active in the hierarchy. Its flows, tweens and listeners go on while
/// it is not live, and end when its node is destroyed.
class Component : public Owner {
public:
    explicit Component(Node& node);

    Node& GetNode() const { return _node; }

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsLive() const { return _live; }

    /// Changes what its node and all below inherit.
    virtual void Affect(Inherited&) const {}
    virtual void Draw(DrawQueue&, const Inherited&) {}

protected:
    /// When it becomes live, and when it stops being so.
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// Once, before its first update.
    virtual void Start() {}
    virtual void Update(Seconds /*deltaTime*/) {}
    /// After every update, tween and flow of the frame, parents before children: the place for layout.
    virtual void LateUpdate() {}

private:
    friend class Node;
    friend class Scene;

    void RefreshLive();

    Node& _node;
    bool _attached = false;
    bool _enabled = true;
    bool _live = false;
    bool _started = false;
};

} // namespace zolvane
