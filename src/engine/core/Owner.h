#pragma once

#include "engine/core/Activity.h"

#include <memory>
#include <vector>

namespace zolvane {

class Timeline;

/// What flows, tweens and listeners belong to. They end when their owner is destroyed, so none outlives what it
/// points at.
///
/// Handlers, nodes and components derive from it. A plain `Owner` member is a scope: `EndActivities` ends everything
/// that was started for, say, the board being left.
class Owner {
public:
    /// Runs on the game's timeline.
    Owner() = default;
    explicit Owner(Timeline& timeline) : _timeline(&timeline) {}
    virtual ~Owner();
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;

    Timeline& GetTimeline() const;

    void Own(const std::shared_ptr<Activity>& activity);
    /// Those that are still going on, oldest first.
    std::vector<std::shared_ptr<Activity>> Activities() const;
    /// Ends its flows and tweens. Its listeners stay.
    void EndActivities();

    /// Expires when the owner is destroyed.
    std::weak_ptr<void> Lifetime() const;

private:
    Timeline* _timeline = nullptr;
    std::vector<std::weak_ptr<Activity>> _activities;
    mutable std::shared_ptr<void> _lifetime;
};

} // namespace zolvane
