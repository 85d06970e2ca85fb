#pragma once

#include <memory>

namespace zolvane {

/// A pointer to an `Owner`, such as a node or a component, that turns null when the owner is destroyed.
template <typename T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(T* object) : _object(object), _lifetime(object ? object->Lifetime() : std::weak_ptr<void>()) {}

    T* Get() const { return _lifetime.expired() ? nullptr : _object; }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }

private:
    T* _object = nullptr;
    std::weak_ptr<void> _lifetime;
};

} // namespace zolvane
