/*
 * Keeps an event's subscribers and all values notified so far, so that late subscribers can catch
 * up. Notify and Replay both deliver through Call, which passes over a subscriber whose lifetime
 * has expired.
 */
#include "framework/bus/EventObserver.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace zolvane {

void EventObserver::Add(const Owner& holder, Callback callback, SubscriptionOptions options) {
    // The latest past values use up a single-use subscription at once, so nothing is stored: after
    // notifications 1, 2 and 3 the callback gets 3 only.
    if (options.singleUse && options.history && !_history.empty()) {
        callback(_history.back().get());
        return;
    }
    // Also sweeps out spent single-use subscribers, whose lifetime Call has reset; until the next
    // Add they stay in the list.
    std::erase_if(_subscribers, [](const auto& each) { return each->lifetime.expired(); });
    const auto subscriber =
        std::make_shared<Subscriber>(Subscriber{&holder, holder.Lifetime(), std::move(callback), options.singleUse});
    _subscribers.push_back(subscriber);
    if (options.history)
        Replay(subscriber);
}

void EventObserver::Remove(const Owner& holder) {
    std::erase_if(_subscribers, [&](const auto& each) { return each->holder == &holder; });
}

void EventObserver::Notify(std::shared_ptr<const void> values) {
    // A copy, because a callback may add or remove subscribers, which would invalidate the
    // iteration. The shared pointers keep each subscriber alive through its call.
    const auto subscribers = _subscribers;
    for (const auto& subscriber : subscribers)
        Call(*subscriber, values.get());
    _history.push_back(std::move(values));
}

void EventObserver::Replay(const std::shared_ptr<Subscriber>& subscriber) {
    const auto history = _history;
    // Membership is checked before each value, so a callback that removes its holder's
    // subscriptions ends the replay there.
    for (const auto& values : history)
        if (std::ranges::count(_subscribers, subscriber) > 0)
            Call(*subscriber, values.get());
}

void EventObserver::Call(Subscriber& subscriber, const void* values) {
    if (subscriber.lifetime.expired())
        return;
    // Spent before the call, in case the callback notifies this event again.
    if (subscriber.singleUse)
        subscriber.lifetime.reset();
    try {
        subscriber.callback(values);
    } catch (const std::logic_error&) {
        kCoreLog.Error("Object reference not set when trying to notify a subscriber. "
                       "Check if you forgot to remove the subscriber");
        throw;
    }
}

} // namespace zolvane
