#pragma once

#include "engine/core/Owner.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace zolvane {

/// Tells one listener from another: its object and, for a member function, which one.
struct ListenerId {
    const Owner* owner = nullptr;
    std::array<char, 2 * sizeof(void*)> member{};

    template <typename Member>
    static ListenerId Of(const Owner* owner, Member member) {
        static_assert(sizeof(Member) == sizeof(ListenerId::member));
        ListenerId id{owner};
        std::memcpy(id.member.data(), &member, sizeof(member));
        return id;
    }

    bool operator==(const ListenerId&) const = default;
};

/// A list of listeners, called in the order they subscribed. A listener ends with its owner.
///
/// The list may change while it is raised: a listener added meanwhile waits for the next raise, and one removed
/// meanwhile is not called any more. A listener may even destroy the signal.
template <typename... Args>
class Signal {
public:
    Signal() = default;
    Signal(Signal&&) noexcept = default;
    Signal& operator=(Signal&&) noexcept = default;

    /// The member may leave out the arguments, and may be a flow. Subscribed twice, it is called twice.
    template <typename Object, typename Member>
    void Subscribe(Object* object, Member member) {
        Add(*object, ListenerId::Of(object, member), [object, member]([[maybe_unused]] Args... args) {
            if constexpr (std::is_invocable_v<Member, Object*, Args...>)
                (object->*member)(args...);
            else
                (object->*member)();
        });
    }

    /// A function has no identity of its own: it goes with its owner or with `UnsubscribeAll`.
    void Subscribe(const Owner& owner, std::function<void(Args...)> function) {
        Add(owner, ListenerId{&owner}, std::move(function));
    }

    /// Removes the latest subscription of that member, if there is one.
    template <typename Object, typename Member>
    void Unsubscribe(Object* object, Member member) {
        if (!_listeners)
            return;
        const ListenerId id = ListenerId::Of(object, member);
        const auto found = std::find_if(_listeners->rbegin(), _listeners->rend(),
                                        [&](const auto& each) { return each->IsLive() && each->id == id; });
        if (found != _listeners->rend())
            (*found)->lifetime.reset();
    }

    void UnsubscribeAll(const Owner& owner) {
        if (_listeners)
            for (const auto& each : *_listeners)
                if (each->id.owner == &owner)
                    each->lifetime.reset();
    }

    bool HasListeners() const {
        return _listeners && std::ranges::any_of(*_listeners, [](const auto& each) { return each->IsLive(); });
    }

    void Invoke(Args... args) const {
        if (const auto listeners = _listeners)
            for (const auto& each : *listeners)
                if (each->IsLive())
                    each->function(args...);
    }

private:
    struct Listener {
        ListenerId id;
        std::weak_ptr<void> lifetime;
        std::function<void(Args...)> function;

        bool IsLive() const { return !lifetime.expired(); }
    };
    using Listeners = std::vector<std::shared_ptr<Listener>>;

    /// Builds a new list, because a raise under way may be walking the old one.
    void Add(const Owner& owner, ListenerId id, std::function<void(Args...)> function) {
        auto listeners = std::make_shared<Listeners>();
        if (_listeners)
            for (const auto& each : *_listeners)
                if (each->IsLive())
                    listeners->push_back(each);
        listeners->push_back(std::make_shared<Listener>(Listener{id, owner.Lifetime(), std::move(function)}));
        _listeners = std::move(listeners);
    }

    std::shared_ptr<const Listeners> _listeners;
};

// By far the most common kind, compiled once.
extern template class Signal<>;

} // namespace zolvane
