#pragma once

#include "engine/core/Ambient.h"
#include "framework/bus/EventObserver.h"
#include "framework/bus/Subsystem.h"

#include <exception>
#include <tuple>

namespace zolvane {

/// The command bus, through which the game reaches the framework's services and hears their events.
///
/// A service joins once its system is initialized, so a command sent early finds no receiver.
class Facade : public Ambient<Facade> {
public:
    static Facade& Instance() { return Current(); }

    void AddSystem(Subsystem subsystem);

    /// A command without a result goes to every receiver, newest first, and may have none. One with a result is
    /// answered by the newest, and throws `CommandHasNoHandler` if there is none.
    template <typename Group, typename Result, typename... Params, typename... Args>
    Result Execute(const Command<Group, Result(Params...)>& command, const Args&... args) {
        if constexpr (std::is_void_v<Result>)
            for (const Subsystem* receiver : Receivers(command))
                receiver->ExecuteCommand(command, args...);
        else
            return RequireReceiver(command).ExecuteCommand(command, args...);
    }

    /// The newest receiver. Without one, reports and throws `CommandHasNoHandler`.
    const Subsystem& RequireReceiver(const CommandBase& command) const;

    /// Executes the command as soon as it has a receiver and, if the holder is still there, hands over the result.
    template <typename Group, typename Result>
    void ExecuteLazy(const Command<Group, Result()>& command, const Owner& holder,
                     std::type_identity_t<std::function<void(Result)>> callback,
                     std::function<void(const std::exception&)> onError = {}) {
        WhenServed(command, [this, &command, lifetime = holder.Lifetime(), callback, onError] {
            try {
                if (!lifetime.expired())
                    callback(Execute(command));
            } catch (const std::exception& error) {
                if (onError)
                    onError(error);
                throw;
            }
        });
    }

    /// Runs the job now if the command has a receiver, else when one joins. Waiting jobs keep their order.
    void WhenServed(const CommandBase& command, std::function<void()> job);

    /// The callback takes the event's values, or nothing. The subscription ends with its holder.
    template <typename... Values, typename Callback>
    void AddSubscriber(const Event<Values...>& event, const Owner& holder, Callback callback,
                       SubscriptionOptions options = {}) {
        const auto call = [callback]([[maybe_unused]] const void* values) {
            if constexpr (std::is_invocable_v<const Callback&, const Values&...>)
                std::apply(callback, *static_cast<const std::tuple<Values...>*>(values));
            else
                callback();
        };
        _observers[&event].Add(holder, call, options);
    }

    template <typename... Values>
    void RemoveSubscribers(const Event<Values...>& event, const Owner& holder) {
        _observers[&event].Remove(holder);
    }

    template <typename... Values>
    void Notify(const Event<Values...>& event, std::type_identity_t<Values>... values) {
        _observers[&event].Notify(std::make_shared<std::tuple<Values...>>(std::move(values)...));
    }

private:
    struct WaitingJob {
        const CommandBase* command;
        std::function<void()> job;
    };

    /// Newest first.
    std::vector<const Subsystem*> Receivers(const CommandBase& command) const;

    std::vector<std::unique_ptr<Subsystem>> _systems;
    std::vector<WaitingJob> _waiting;
    std::map<const void*, EventObserver> _observers;
};

} // namespace zolvane
