#pragma once

#include "engine/core/Activity.h"
#include "engine/core/Time.h"

#include <array>
#include <memory>
#include <vector>

namespace zolvane {

/// An activity that a timeline steps once a frame.
class TimedActivity : public Activity {
public:
    /// Returns whether it wants the next frame too.
    virtual bool Step(Seconds deltaTime) = 0;
};

/// A flow of frame time, and everything that runs on it.
class Timeline {
public:
    /// The passes of one frame, in order. Tweens come first, so that a flow waiting as long as a tween finds it done.
    enum class Phase { Tweens, Flows, EndOfFrame };

    Timeline() = default;
    Timeline(const Timeline&) = delete;
    Timeline& operator=(const Timeline&) = delete;

    Elapsed Time() const { return _time; }
    Seconds DeltaTime() const { return _deltaTime; }

    /// While held no time passes and nothing is stepped. Holds nest.
    void Hold() { ++_holds; }
    void Release() { --_holds; }
    bool IsHeld() const { return _holds > 0; }

    /// Added during its own phase, an activity is first stepped in the next frame.
    void Add(Phase phase, std::shared_ptr<TimedActivity> activity);

    void Advance(Seconds deltaTime);
    void Run(Phase phase);
    void AbandonAll();

private:
    using Activities = std::vector<std::shared_ptr<TimedActivity>>;

    std::array<Activities, 3> _phases;
    Elapsed _time{};
    Seconds _deltaTime{};
    int _holds = 0;
};

} // namespace zolvane
