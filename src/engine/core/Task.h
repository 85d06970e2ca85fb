#pragma once

#include "engine/core/Flow.h"
#include "engine/core/Owner.h"

#include <concepts>
#include <coroutine>
#include <memory>
#include <optional>

namespace zolvane {

template <typename T>
class Task;

namespace detail {

class PromiseBase {
public:
    /// Receives the coroutine's object and parameters, and binds the flow to every owner among them.
    template <typename... Args>
    explicit PromiseBase(Args&... args) {
        static_assert((std::derived_from<Args, Owner> || ...),
                      "A flow is a non-const member function of an Owner, or takes an Owner& parameter");
        (BindIfOwner(args), ...);
    }

    struct FinalAwaiter : std::suspend_always {
        Flow* flow;
        void await_suspend(std::coroutine_handle<> frame) const noexcept { flow->Finish(frame); }
    };

    std::suspend_never initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {{}, flow.get()}; }
    void unhandled_exception() const noexcept { flow->Fail(); }

    const std::shared_ptr<Flow> flow = std::make_shared<Flow>();

private:
    template <typename Arg>
    void BindIfOwner([[maybe_unused]] Arg& arg) {
        if constexpr (std::derived_from<Arg, Owner> && !std::is_const_v<Arg>)
            flow->BindTo(arg);
    }
};

template <typename T>
struct Promise : PromiseBase {
    using PromiseBase::PromiseBase;
    Task<T> get_return_object() const { return Task<T>(flow, result); }
    void return_value(T value) const { result->emplace(std::move(value)); }

    const std::shared_ptr<std::optional<T>> result = std::make_shared<std::optional<T>>();
};

template <>
struct Promise<void> : PromiseBase {
    using PromiseBase::PromiseBase;
    Task<void> get_return_object() const;
    void return_void() const {}
};

} // namespace detail

/// A flow: a coroutine that reads top to bottom and waits with `co_await` (see Waits.h).
///
/// - It runs at once up to its first wait, and on by itself: the `Task` is only a handle and may be dropped.
/// - It belongs to the object it is a member of and to every `Owner&` it is passed, and ends with the first of them to
///   go. Take all other parameters by value, and never write one as a capturing lambda.
/// - An exception ends it and is logged. A flow that is ended takes with it those that wait for it.
/// - In `co_await Step();` the inner flow ends with the outer one. A task that is kept in a variable and then awaited
///   is only watched, and outlives the watcher.
template <typename T = void>
class Task {
public:
    using promise_type = detail::Promise<T>;

    /// No flow. Awaiting an empty `Task<>` does not wait.
    Task() = default;
    Task(std::shared_ptr<Flow> flow, std::shared_ptr<void> result)
        : _flow(std::move(flow)), _result(std::move(result)) {}

    bool IsRunning() const { return _flow && _flow->IsActive(); }

    void Cancel() {
        if (const auto flow = _flow)
            flow->Abandon();
    }

    auto operator co_await() const& { return Awaiter{*this, false}; }
    auto operator co_await() && { return Awaiter{*this, true}; }

private:
    struct Awaiter;

    std::shared_ptr<Flow> _flow;
    std::shared_ptr<void> _result;
};

template <typename T>
struct Task<T>::Awaiter {
    Awaiter(Task awaited, bool takeAlong) : task(std::move(awaited)), takeAlong(takeAlong) {}

    bool await_ready() const { return !task._flow || task._flow->IsCompleted(); }

    template <typename Promise>
    void await_suspend(std::coroutine_handle<Promise> frame) const {
        frame.promise().flow->WaitFor(frame, task._flow, takeAlong);
    }

    T await_resume() const {
        if constexpr (!std::is_void_v<T>) {
            auto& result = **std::static_pointer_cast<std::optional<T>>(task._result);
            if constexpr (std::copyable<T>)
                return result;
            else
                return std::move(result);
        }
    }

    Task task;
    bool takeAlong;
};

inline Task<void> detail::Promise<void>::get_return_object() const {
    return {flow, nullptr};
}

} // namespace zolvane
