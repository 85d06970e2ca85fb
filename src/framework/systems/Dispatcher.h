#pragma once

#include "engine/core/Ambient.h"
#include "engine/core/Signal.h"

#include <deque>
#include <functional>
#include <mutex>

namespace zolvane {

/// Runs queued jobs on the main thread, once a frame, and reports the back key.
class Dispatcher : public Ambient<Dispatcher> {
public:
    /// May be called from any thread. The job must not point at anything that could be gone by the next pass.
    void RunOnMain(std::function<void()> job);
    /// Main thread only. The job is dropped if its owner goes first.
    void RunOnMain(const Owner& owner, std::function<void()> job);

    /// The back key went down. It is reported after the next pass's jobs.
    void PressBack() { _backPressed = true; }

    /// The frame's pass. Jobs queued by jobs run in the same pass; one that throws is logged and the rest go on.
    void Update();

    Signal<> OnBackPressed;

private:
    bool RunNextJob();

    std::mutex _mutex;
    std::deque<std::function<void()>> _jobs;
    bool _backPressed = false;
};

} // namespace zolvane
