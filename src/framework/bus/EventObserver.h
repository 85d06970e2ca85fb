#pragma once

#include "engine/core/Owner.h"
#include "framework/bus/Event.h"

#include <functional>
#include <memory>
#include <vector>

namespace zolvane {

/// The subscribers and the history of one bus event. The `Facade` knows the type of the values; here they are opaque.
class EventObserver {
public:
    using Callback = std::function<void(const void* values)>;

    void Add(const Owner& holder, Callback callback, SubscriptionOptions options);
    void Remove(const Owner& holder);
    /// Calls those who were subscribed when it began, even if a callback removes them meanwhile.
    void Notify(std::shared_ptr<const void> values);

private:
    struct Subscriber {
        const Owner* holder;
        std::weak_ptr<void> lifetime;
        Callback callback;
        bool singleUse;
    };

    void Replay(const std::shared_ptr<Subscriber>& subscriber);
    static void Call(Subscriber& subscriber, const void* values);

    std::vector<std::shared_ptr<Subscriber>> _subscribers;
    std::vector<std::shared_ptr<const void>> _history;
};

} // namespace zolvane
