/*
 * Keeps the tree of nodes: who owns whom, in what order, and which are active. A parent owns its
 * children through unique pointers, so each move goes through Detach, which hands the ownership to
 * the caller. Changes of activity are first spread through the subtree and only then told to the
 * components.
 */
#include "engine/scene/Node.h"

#include "engine/scene/Scene.h"

#include <algorithm>
#include <stdexcept>

namespace zolvane {

// The root has no parent and starts inactive; other nodes start switched on, and active if their
// parent is.
Node::Node(Scene& scene, Node* parent, std::string name)
    : Owner(scene.GetTimeline()), _scene(scene), _parent(parent), _name(std::move(name)), _active(parent != nullptr),
      _activeInHierarchy(parent && parent->_activeInHierarchy) {}

Node::~Node() {
    // A component may refer to those added before it and to nodes below it, so they go in the opposite order.
    while (!_components.empty())
        _components.pop_back();
}

Node& Node::AddChild(std::string name) {
    return *_children.emplace_back(std::make_unique<Node>(_scene, this, std::move(name)));
}

Node& Node::AddChild(std::string name, Vec2 position, Vec2 size, const Anchors& anchors) {
    return AddChild(std::move(name)).SetAnchors(anchors).SetAnchoredPosition(position).SetSizeDelta(size);
}

void Node::SetParent(Node& parent, Keep keep) {
    // Refuses the root, a move under itself or its own descendant, and another scene, before
    // anything has changed.
    if (!_parent || parent.IsWithin(*this) || &parent._scene != &_scene)
        throw std::logic_error("Cannot move " + Path() + " under " + parent.Path());
    // Read while the old parent still applies; after the move these would give other values.
    const Vec3 position = WorldPosition();
    const Quat rotation = WorldRotation();
    const Vec3 scale = WorldScale();
    const Vec2 size = Size();

    parent._children.push_back(Detach());
    _parent = &parent;
    Resized();
    if (keep == Keep::World) {
        SetSize(size).SetWorldPosition(position).SetWorldRotation(rotation);
        // A parent scaled to nothing on some axis cannot be divided by, so the local scale then
        // stays. Otherwise a world scale of 3 under a parent of 2 becomes 1.5.
        if (const Vec3 above = parent.WorldScale(); above.x * above.y * above.z != 0)
            SetLocalScale(scale / above);
    }
    RefreshActive();
}

void Node::SetSiblingIndex(std::size_t index) {
    if (!_parent)
        return;
    auto& siblings = _parent->_children;
    auto self = Detach();
    // The index counts the siblings without this node: moving A to 1 in A, B, C gives B, A, C. Too
    // large an index means the end.
    siblings.insert(siblings.begin() + std::min(index, siblings.size()), std::move(self));
}

void Node::SetAsLastSibling() {
    if (_parent)
        SetSiblingIndex(_parent->_children.size());
}

void Node::Destroy() {
    SetActive(false);
    EndAllActivities();
    // Being disabled may have had a listener destroy it already.
    if (_parent) {
        // The scene takes over the ownership, so this object outlives the call.
        _scene.Discard(Detach());
        _parent = nullptr;
    }
}

void Node::DestroyChildren() {
    // Ends because Destroy takes the child out of this list.
    while (!_children.empty())
        _children.back()->Destroy();
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

std::string Node::Path() const {
    return _parent ? _parent->Path() + "/" + _name : _name;
}

Node& Node::SetActive(bool active) {
    _active = active;
    RefreshActive();
    return *this;
}

Component& Node::Attach(std::unique_ptr<Component> component) {
    Component& attached = *_components.emplace_back(std::move(component));
    // Until now RefreshLive could not make it live, so OnEnable waits until the derived
    // constructor has finished.
    attached._attached = true;
    attached.RefreshLive();
    return attached;
}

// Needs a parent, and leaves _parent as it was for the caller to change.
std::unique_ptr<Node> Node::Detach() {
    auto& siblings = _parent->_children;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
    auto self = std::move(*place);
    siblings.erase(place);
    _scene.MarkTreeChanged();
    return self;
}

void Node::RefreshActive() {
    // The whole subtree changes before any component hears of it, so none sees it half switched.
    std::vector<Component*> affected;
    PropagateActive(affected);
    // Each works out its state afresh, so a change made by an earlier hook is respected.
    for (Component* component : affected)
        component->RefreshLive();
}

void Node::PropagateActive(std::vector<Component*>& affected) {
    // Without a parent only the scene's root can be active, so a destroyed node stays inactive
    // even if switched on.
    const bool active = _active && (_parent ? _parent->_activeInHierarchy : this == &_scene.Root());
    // If this node's state holds, so does that of all below it.
    if (active == _activeInHierarchy)
        return;
    _activeInHierarchy = active;
    for (const auto& component : _components)
        affected.push_back(component.get());
    for (const auto& child : _children)
        child->PropagateActive(affected);
}

void Node::EndAllActivities() {
    // By index: a flow that is ended releases its locals, and they may change the tree.
    EndActivities();
    for (std::size_t i = 0; i < _components.size(); ++i)
        _components[i]->EndActivities();
    for (std::size_t i = 0; i < _children.size(); ++i)
        _children[i]->EndAllActivities();
}

} // namespace zolvane
