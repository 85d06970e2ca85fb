// The half of Node that knows where it is and how large.
#include "engine/scene/Node.h"

namespace zolvane {

Vec3 Node::LocalPosition() const {
    return {AnchorPoint() + _anchoredPosition, _z};
}

Node& Node::SetLocalPosition(Vec3 position) {
    _z = position.z;
    // The anchor point is taken off here because LocalPosition adds it back.
    return SetAnchoredPosition(Vec2(position) - AnchorPoint());
}

Node& Node::SetWorldPosition(Vec3 position) {
    // The local position is measured in the parent's space, so the parent does the conversion.
    return SetLocalPosition(_parent ? _parent->WorldToLocal(position) : position);
}

Node& Node::SetLocalRotation(const Quat& rotation) {
    _rotation = rotation;
    return Moved();
}

Quat Node::WorldRotation() const {
    return _parent ? _parent->WorldRotation() * _rotation : _rotation;
}

Node& Node::SetWorldRotation(const Quat& rotation) {
    // For a unit quaternion the conjugate is the inverse, so this cancels the parent's rotation.
    return SetLocalRotation(_parent ? glm::conjugate(_parent->WorldRotation()) * rotation : rotation);
}

Node& Node::SetLocalScale(Vec3 scale) {
    _scale = scale;
    return Moved();
}

Vec3 Node::WorldScale() const {
    return _parent ? _parent->WorldScale() * _scale : _scale;
}

const Mat4& Node::WorldMatrix() const {
    if (_worldIsStale) {
        const glm::mat3 axes = glm::mat3_cast(_rotation);
        // Scale applies before rotation, as each rotated axis is multiplied by its own factor; the
        // last column moves the pivot into place.
        const Mat4 local(Vec4(axes[0] * _scale.x, 0), Vec4(axes[1] * _scale.y, 0), Vec4(axes[2] * _scale.z, 0),
                         Vec4(LocalPosition(), 1));
        _world = _parent ? _parent->WorldMatrix() * local : local;
        _worldIsStale = false;
    }
    return _world;
}

Vec3 Node::WorldToLocal(Vec3 point) const {
    const glm::mat3 axes(WorldMatrix());
    // Rejects a determinant that is zero, subnormal, infinite or NaN, any of which would spoil the
    // inverse.
    return std::isnormal(glm::determinant(axes)) ? glm::inverse(axes) * (point - WorldPosition()) : Vec3();
}

Node& Node::SetAnchors(const Anchors& anchors) {
    _anchors = anchors;
    return Resized();
}

Node& Node::SetPivot(Vec2 pivot) {
    _pivot = pivot;
    // The size does not depend on the pivot, but the matrices of this node and its children do.
    return Moved();
}

Node& Node::SetAnchoredPosition(Vec2 position) {
    _anchoredPosition = position;
    return Moved();
}

Vec2 Node::Size() const {
    if (_sizeIsStale) {
        // A parent 400 wide, anchors from 0.25 to 0.75 and a delta of -20 give 400 * 0.5 - 20 =
        // 180.
        _size = _sizeDelta + (_parent ? _parent->Size() * (_anchors.max - _anchors.min) : Vec2());
        _sizeIsStale = false;
    }
    return _size;
}

Node& Node::SetSize(Vec2 size) {
    return SetSizeDelta(size - (_parent ? _parent->Size() * (_anchors.max - _anchors.min) : Vec2()));
}

Node& Node::SetSizeDelta(Vec2 sizeDelta) {
    // Spares the subtree from being worked out again when nothing changes.
    if (sizeDelta == _sizeDelta)
        return *this;
    _sizeDelta = sizeDelta;
    return Resized();
}

Node& Node::SetOffsets(Vec2 min, Vec2 max) {
    // Offsets of 10 and -10 with the pivot at 0.5 give a delta of -20 and a position of 10 - 20 *
    // 0.5 = 0.
    return SetSizeDelta(max - min).SetAnchoredPosition(min + (max - min) * _pivot);
}

Node& Node::Stretch(const Insets& margins) {
    // Right and top are negated because they are measured from the parent's top right corner,
    // where inward is negative.
    return SetAnchors(Anchors::Fill()).SetOffsets({margins.left, margins.bottom}, {-margins.right, -margins.top});
}

Rect Node::LocalRect() const {
    const Vec2 size = Size();
    return {-_pivot * size, (Vec2(1) - _pivot) * size};
}

Rect Node::WorldBounds() const {
    const Rect rect = LocalRect();
    const Mat4& world = WorldMatrix();
    // Adds up how far both turned sides reach along each axis: 100 by 50 turned by 90 degrees
    // gives 50 by 100.
    const Vec2 size = glm::abs(Vec2(world[0]) * rect.Size().x) + glm::abs(Vec2(world[1]) * rect.Size().y);
    return Rect::Centred(LocalToWorld({rect.Centre(), 0}), size);
}

Vec2 Node::AnchorPoint() const {
    // The point at the pivot's share of the anchors' rectangle, in the parent's space.
    return _parent ? _parent->LocalRect().At(_anchors.min + (_anchors.max - _anchors.min) * _pivot) : Vec2();
}

// A node is only ever worked out after its parent, so below a stale node all is stale already.

Node& Node::Moved() {
    // Stops at a node that is already stale, so a run of setters walks the subtree only once.
    if (!std::exchange(_worldIsStale, true))
        for (const auto& child : _children)
            child->Moved();
    return *this;
}

Node& Node::Resized() {
    if (!std::exchange(_sizeIsStale, true))
        for (const auto& child : _children)
            child->Resized();
    // Needed even if the size was stale already: the matrix uses the parent's size, not the node's
    // own, so it may still be fresh.
    return Moved();
}

} // namespace zolvane
