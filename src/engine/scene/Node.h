#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Anchors.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zolvane {

class Scene;

/// A place in a scene: a 3D transform, an anchored rectangle (empty unless given a size), components and children.
/// Later children are drawn over earlier ones.
///
/// It owns the tweens of its transform. Setters return the node, so that a builder can chain them.
class Node final : public Owner {
public:
    enum class Keep { World, Local };

    /// For `Scene`'s root; all others come from `AddChild`.
    Node(Scene& scene, Node* parent, std::string name);
    ~Node() override;

    // The tree

    Node& AddChild(std::string name);
    /// With its centre at `position` from the anchors.
    Node& AddChild(std::string name, Vec2 position, Vec2 size = {}, const Anchors& anchors = {});
    /// Within the same scene, as the last child.
    void SetParent(Node& parent, Keep keep = Keep::World);
    void SetSiblingIndex(std::size_t index);
    void SetAsLastSibling();
    /// Takes it out of the tree and ends its activities at once. The memory lasts to the end of the frame, so a node
    /// may be destroyed from its own callback.
    void Destroy();
    void DestroyChildren();

    Scene& GetScene() const { return _scene; }
    Node* Parent() const { return _parent; }
    const std::vector<std::unique_ptr<Node>>& Children() const { return _children; }
    /// Also true for the node itself.
    bool IsWithin(const Node& ancestor) const;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from the root down, for log lines.
    std::string Path() const;

    Node& SetActive(bool active);
    bool IsActive() const { return _active; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }

    // Components

    template <typename T, typename... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::unique_ptr<Component>(new T(*this, std::forward<Args>(args)...))));
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    template <typename T>
    T* Find() const {
        for (const auto& component : _components)
            if (auto* found = dynamic_cast<T*>(component.get()))
                return found;
        return nullptr;
    }

    template <typename T>
    T& FindOrAdd() {
        T* found = Find<T>();
        return found ? *found : Add<T>();
    }

    /// On this node or the nearest one above it.
    template <typename T>
    T* FindAbove() const {
        T* found = Find<T>();
        return found || !_parent ? found : _parent->FindAbove<T>();
    }

    /// On this node and all below it, active or not, in tree order.
    template <typename T>
    void FindAllBelow(std::vector<T*>& found) const {
        for (const auto& component : _components)
            if (auto* each = dynamic_cast<T*>(component.get()))
                found.push_back(each);
        for (const auto& child : _children)
            child->FindAllBelow(found);
    }

    // The transform. Angles are degrees, see `FromEuler`.

    /// Of its pivot, from the parent's pivot.
    Vec3 LocalPosition() const;
    Node& SetLocalPosition(Vec3 position);
    Vec3 WorldPosition() const { return WorldMatrix()[3]; }
    Node& SetWorldPosition(Vec3 position);

    const Quat& LocalRotation() const { return _rotation; }
    Node& SetLocalRotation(const Quat& rotation);
    Vec3 LocalEuler() const { return ToEuler(_rotation); }
    Node& SetLocalEuler(Vec3 degrees) { return SetLocalRotation(FromEuler(degrees)); }
    Quat WorldRotation() const;
    Node& SetWorldRotation(const Quat& rotation);

    Vec3 LocalScale() const { return _scale; }
    Node& SetLocalScale(Vec3 scale);
    Node& SetLocalScale(float scale) { return SetLocalScale(Vec3(scale)); }
    /// The product of the scales from the root down.
    Vec3 WorldScale() const;

    const Mat4& WorldMatrix() const;
    Vec3 LocalToWorld(Vec3 point) const { return WorldMatrix() * Vec4(point, 1); }
    /// The origin when the node is scaled to nothing.
    Vec3 WorldToLocal(Vec3 point) const;

    // The rectangle

    const Anchors& GetAnchors() const { return _anchors; }
    Node& SetAnchors(const Anchors& anchors);
    Vec2 Pivot() const { return _pivot; }
    Node& SetPivot(Vec2 pivot);
    /// Of its pivot, from the same share of the anchors' rectangle.
    Vec2 AnchoredPosition() const { return _anchoredPosition; }
    Node& SetAnchoredPosition(Vec2 position);

    Vec2 Size() const;
    Node& SetSize(Vec2 size);
    Node& SetWidth(float width) { return SetSize({width, Size().y}); }
    Node& SetHeight(float height) { return SetSize({Size().x, height}); }
    /// How much larger it is than the anchors' rectangle.
    Vec2 SizeDelta() const { return _sizeDelta; }
    Node& SetSizeDelta(Vec2 sizeDelta);

    /// Of its bottom left and top right corners, from those of the anchors' rectangle.
    Vec2 OffsetMin() const { return _anchoredPosition - _sizeDelta * _pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + _sizeDelta; }
    Node& SetOffsets(Vec2 min, Vec2 max);
    /// Fills the parent, less the margins.
    Node& Stretch(const Insets& margins = {});

    /// In its own space, where the pivot is the origin.
    Rect LocalRect() const;
    /// The smallest upright rectangle of the world that holds it.
    Rect WorldBounds() const;

private:
    Component& Attach(std::unique_ptr<Component> component);
    std::unique_ptr<Node> Detach();
    void RefreshActive();
    void PropagateActive(std::vector<Component*>& affected);
    void EndAllActivities();
    Vec2 AnchorPoint() const;
    Node& Moved();
    Node& Resized();

    Scene& _scene;
    Node* _parent;
    std::string _name;
    std::vector<std::unique_ptr<Node>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    bool _active;
    bool _activeInHierarchy;

    Anchors _anchors;
    Vec2 _pivot{0.5f, 0.5f};
    Vec2 _anchoredPosition;
    Vec2 _sizeDelta;
    float _z = 0;
    Quat _rotation{1, 0, 0, 0};
    Vec3 _scale{1};

    // Worked out when first asked for after a change.
    mutable Mat4 _world;
    mutable Vec2 _size;
    mutable bool _worldIsStale = true;
    mutable bool _sizeIsStale = true;
};

} // namespace zolvane
