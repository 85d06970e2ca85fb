#pragma once

#include "engine/core/Task.h"
#include "engine/core/Time.h"

#include <functional>

// What a flow can `co_await`, and the one-line flows built from it.
//
// g++ 12 destroys some temporaries of a `co_await` expression twice. Within one, write no `{...}` aggregate or
// initializer list that holds a string or container, and no lambda that captures such a thing by value: put it in a
// local variable first. Lambdas that capture by reference, `this` or numbers are fine.

namespace zolvane {

/// Waits for a span of its timeline's time, and at least until the next frame.
class Delay : public std::suspend_always {
public:
    explicit Delay(Seconds span) : _span(span) {}

    template <typename Promise>
    void await_suspend(std::coroutine_handle<Promise> frame) const {
        Suspend(*frame.promise().flow, frame);
    }

private:
    void Suspend(Flow& flow, std::coroutine_handle<> frame) const;

    Seconds _span;
};

inline Delay NextFrame() {
    return Delay(0s);
}

/// Waits until the condition holds, asking once a frame. Does not wait if it holds already.
class Until : public std::suspend_always {
public:
    explicit Until(std::function<bool()> condition) : _condition(std::move(condition)) {}

    bool await_ready() const { return _condition(); }

    template <typename Promise>
    void await_suspend(std::coroutine_handle<Promise> frame) {
        frame.promise().flow->WaitUntil(frame, Timeline::Phase::Flows, std::move(_condition));
    }

private:
    std::function<bool()> _condition;
};

/// Waits until this frame's updates and layout are done.
struct EndOfFrame : std::suspend_always {
    template <typename Promise>
    void await_suspend(std::coroutine_handle<Promise> frame) const {
        frame.promise().flow->WaitUntil(frame, Timeline::Phase::EndOfFrame, [] { return true; });
    }
};

/// Does not wait: gives the flow one more owner to end with, such as the scope of the board in play.
class EndsWith : public std::suspend_always {
public:
    explicit EndsWith(Owner& owner) : _owner(owner) {}

    template <typename Promise>
    bool await_suspend(std::coroutine_handle<Promise> frame) const {
        frame.promise().flow->BindTo(_owner);
        return false;
    }

private:
    Owner& _owner;
};

Task<> CallDelayed(Owner& owner, Seconds delay, std::function<void()> action);
Task<> CallNextFrame(Owner& owner, std::function<void()> action);
/// First after one period, then without end and without drift.
Task<> CallPeriodically(Owner& owner, Seconds period, std::function<void()> action);

} // namespace zolvane
