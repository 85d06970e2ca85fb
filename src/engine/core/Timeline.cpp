/*
 * Advances time and steps the activities of one phase at a time, dropping those that are finished,
 * inactive or have thrown. Run uses the step stored by Advance, so Advance comes first in a frame.
 */
#include "engine/core/Timeline.h"

#include "engine/core/Log.h"

#include <utility>

namespace zolvane {

namespace {

bool StepGuarded(TimedActivity& activity, Seconds deltaTime) {
    try {
        return activity.IsActive() && activity.Step(deltaTime);
    } catch (const std::exception& exception) {
        kCoreLog.Exception(exception);
        activity.Abandon();
        return false;
    }
}

} // namespace

void Timeline::Add(Phase phase, std::shared_ptr<TimedActivity> activity) {
    _phases[static_cast<std::size_t>(phase)].push_back(std::move(activity));
}

void Timeline::Advance(Seconds deltaTime) {
    _deltaTime = IsHeld() ? Seconds{} : deltaTime;
    _time += _deltaTime;
}

// Finished slots are only nulled during the walk, which keeps the indices valid. A step that calls
// Hold stops the pass at once.
void Timeline::Run(Phase phase) {
    Activities& activities = _phases[static_cast<std::size_t>(phase)];
    // By index and by copy: a step may add to the list.
    for (std::size_t i = 0, count = activities.size(); i < count && !IsHeld(); ++i)
        if (const auto activity = activities[i]; !StepGuarded(*activity, _deltaTime))
            activities[i].reset();
    std::erase(activities, nullptr);
}

void Timeline::AbandonAll() {
    // Abandoning may add activities to the list, so it is drained until it stays empty.
    for (Activities& activities : _phases)
        while (!activities.empty())
            for (const auto& activity : std::exchange(activities, {}))
                activity->Abandon();
}

} // namespace zolvane
