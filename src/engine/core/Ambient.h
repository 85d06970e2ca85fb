#pragma once

#include <stdexcept>
#include <utility>

namespace zolvane {

/// Base of the few services that all code may reach without being handed them: time, chance, the log.
///
/// Unlike a singleton it is an ordinary object. Whoever builds the game constructs it, it is current for as long as it
/// lives, and the next game built in the same process gets a fresh one.
template <typename T>
class Ambient {
public:
    Ambient(const Ambient&) = delete;
    Ambient& operator=(const Ambient&) = delete;

    static bool Exists() { return _current != nullptr; }

    static T& Current() {
        if (!_current)
            throw std::logic_error("An ambient service is used before it is constructed");
        return static_cast<T&>(*_current);
    }

protected:
    Ambient() : _previous(std::exchange(_current, this)) {}
    ~Ambient() { _current = _previous; }

private:
    static inline Ambient* _current = nullptr;
    Ambient* _previous;
};

} // namespace zolvane
