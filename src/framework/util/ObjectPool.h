#pragma once

#include <algorithm>
#include <deque>
#include <functional>

namespace zolvane {

/// Reuses scene objects: anything with a `SetActive(bool)`. They belong to their parent, which must outlive the pool.
template <typename T>
class ObjectPool {
public:
    /// `instantiate` builds one more object under the parent. `reset` readies a returned one for its next use.
    explicit ObjectPool(std::function<T&()> instantiate, int extendAmount = 1, std::function<void(T&)> reset = {})
        : _instantiate(std::move(instantiate)), _reset(std::move(reset)), _extendAmount(std::max(extendAmount, 1)) {}

    void Initialize(int amount) {
        Extend(amount);
        _initialized = true;
    }

    bool Initialized() const { return _initialized; }

    T& GetObject() {
        if (_idle.empty())
            Extend(_extendAmount);
        T& object = *_idle.front();
        _idle.pop_front();
        object.SetActive(true);
        return object;
    }

    /// An object returned twice is still handed out once.
    void InsertObject(T& object) {
        if (std::ranges::count(_idle, &object) > 0)
            return;
        object.SetActive(false);
        if (_reset)
            _reset(object);
        _idle.push_back(&object);
    }

private:
    void Extend(int amount) {
        for (int made = 0; made < amount; ++made)
            InsertObject(_instantiate());
    }

    std::function<T&()> _instantiate;
    std::function<void(T&)> _reset;
    int _extendAmount;
    std::deque<T*> _idle;
    bool _initialized = false;
};

} // namespace zolvane
