#pragma once

#include "engine/core/Timeline.h"

#include <coroutine>
#include <functional>
#include <memory>
#include <vector>

namespace zolvane {

class Owner;

/// The run of one coroutine, shared by its frame and its `Task` handles. Game code uses `Task` instead.
///
/// The frame keeps its flow alive, and the flow destroys the frame when it is abandoned. Whatever a flow holds in
/// local variables is therefore released on every way out.
class Flow final : public Activity, public std::enable_shared_from_this<Flow> {
public:
    bool IsActive() const override { return _state == State::Running || _state == State::Waiting; }
    bool IsCompleted() const { return _state == State::Completed; }
    /// A flow that is abandoned by its own code runs on to its next wait and ends there.
    void Abandon() override;

    /// The first owner also decides the timeline.
    void BindTo(Owner& owner);
    Timeline& GetTimeline() const { return *_timeline; }

    /// Suspends until a pass of that phase finds the condition true.
    void WaitUntil(std::coroutine_handle<> frame, Timeline::Phase phase, std::function<bool()> condition);
    /// Suspends until the other flow completes; if that one is abandoned, so is this.
    void WaitFor(std::coroutine_handle<> frame, const std::shared_ptr<Flow>& other, bool takeAlong);

    /// Inside a catch block: logs the exception and abandons the flow.
    void Fail() noexcept;
    /// Destroys the finished frame and lets the waiting flows go on.
    void Finish(std::coroutine_handle<> frame) noexcept;

private:
    enum class State { Running, Waiting, Completed, Abandoned };
    class Wait;

    bool Suspend(std::coroutine_handle<> frame);
    void Resume();
    void Settle();

    State _state = State::Running;
    std::coroutine_handle<> _frame;
    Timeline* _timeline = nullptr;
    std::weak_ptr<Flow> _takenAlong;
    std::vector<std::weak_ptr<Flow>> _waiters;
};

} // namespace zolvane
