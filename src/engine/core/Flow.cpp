/*
 * Moves a coroutine between running, waiting and its end. A suspended flow is resumed either by a
 * Wait on its timeline, once the condition holds, or by the Settle of another flow that has it
 * among its _waiters. Finish destroys the frame before it calls Settle, so a flow's locals are
 * released by the time a waiting flow goes on.
 */
#include "engine/core/Flow.h"

#include "engine/core/Log.h"
#include "engine/core/Owner.h"

#include <utility>

namespace zolvane {

/// One suspension of a flow, as its timeline sees it.
class Flow::Wait final : public TimedActivity {
public:
    Wait(std::shared_ptr<Flow> flow, std::function<bool()> condition)
        : _flow(std::move(flow)), _condition(std::move(condition)) {}

    bool IsActive() const override { return _flow->IsActive(); }
    void Abandon() override { _flow->Abandon(); }

    bool Step(Seconds) override {
        if (!_condition())
            return true;
        _flow->Resume();
        return false;
    }

private:
    std::shared_ptr<Flow> _flow;
    std::function<bool()> _condition;
};

void Flow::Abandon() {
    if (!IsActive())
        return;
    // Code that is running cannot have its frame destroyed beneath it, so the flow is only marked
    // here, and its next Suspend finishes it.
    if (std::exchange(_state, State::Abandoned) == State::Running)
        return;
    const auto self = shared_from_this();
    // The inner flow's Settle calls Abandon on this flow again, which returns at once because the
    // state is already Abandoned.
    if (const auto inner = _takenAlong.lock())
        inner->Abandon();
    Finish(_frame);
}

void Flow::BindTo(Owner& owner) {
    if (!_timeline)
        _timeline = &owner.GetTimeline();
    owner.Own(shared_from_this());
}

void Flow::WaitUntil(std::coroutine_handle<> frame, Timeline::Phase phase, std::function<bool()> condition) {
    if (Suspend(frame))
        _timeline->Add(phase, std::make_shared<Wait>(shared_from_this(), std::move(condition)));
}

void Flow::WaitFor(std::coroutine_handle<> frame, const std::shared_ptr<Flow>& other, bool takeAlong) {
    const auto self = shared_from_this();
    const auto awaited = other; // `other` lives in the frame, which may be destroyed below.
    // A flow that has ended will not settle again, so Suspend must end this one instead of leaving
    // it to wait.
    if (!awaited->IsActive())
        _state = State::Abandoned;
    if (Suspend(frame)) {
        awaited->_waiters.push_back(self);
        if (takeAlong)
            _takenAlong = awaited;
    } else if (takeAlong) {
        awaited->Abandon();
    }
}

void Flow::Fail() noexcept {
    _state = State::Abandoned;
    kCoreLog.Guard([] { throw; });
}

void Flow::Finish(std::coroutine_handle<> frame) noexcept {
    // The frame may hold the last reference to this flow, which Settle still needs after the frame
    // is gone.
    const auto self = shared_from_this();
    if (_state == State::Running)
        _state = State::Completed;
    frame.destroy();
    Settle();
}

bool Flow::Suspend(std::coroutine_handle<> frame) {
    if (_state == State::Abandoned) {
        Finish(frame);
        return false;
    }
    _state = State::Waiting;
    _frame = frame;
    return true;
}

void Flow::Resume() {
    if (_state != State::Waiting)
        return;
    // Set before the frame runs, because it may suspend again before resume returns.
    _state = State::Running;
    _takenAlong.reset();
    _frame.resume();
}

void Flow::Settle() {
    for (const auto& each : std::exchange(_waiters, {}))
        if (const auto waiter = each.lock())
            IsCompleted() ? waiter->Resume() : waiter->Abandon();
}

} // namespace zolvane
