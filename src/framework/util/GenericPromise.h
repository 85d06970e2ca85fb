#pragma once

#include "engine/core/Task.h"

#include <functional>

namespace zolvane {

/// A slot through which one side offers a way to make a value, and another asks for the value without knowing who.
template <typename T>
class GenericPromise {
public:
    /// The offer ends with its owner.
    void Set(const Owner& owner, std::function<T()> factory) {
        _lifetime = owner.Lifetime();
        _factory = std::move(factory);
    }

    bool IsInitialized() const { return _factory && !_lifetime.expired(); }

    /// Runs the factory. Throws if there is none.
    T Get() const {
        if (!IsInitialized())
            throw std::bad_function_call();
        return _factory();
    }

private:
    std::weak_ptr<void> _lifetime;
    std::function<T()> _factory;
};

using AwaitablePromise = GenericPromise<Task<>>;
using AwaitableBoolPromise = GenericPromise<Task<bool>>;

} // namespace zolvane
