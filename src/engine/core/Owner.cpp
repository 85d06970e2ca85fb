/*
 * Keeps weak references to activities and ends those still alive, on request or at destruction.
 * The list never keeps an activity alive, so readers lock each entry and skip expired ones.
 */
#include "engine/core/Owner.h"

#include "engine/core/Runtime.h"

namespace zolvane {

Owner::~Owner() {
    // The token goes before the activities, so weak pointers from Lifetime() are already expired
    // while Abandon runs.
    _lifetime.reset();
    EndActivities();
}

Timeline& Owner::GetTimeline() const {
    return _timeline ? *_timeline : Runtime::Current().GameTimeline();
}

void Owner::Own(const std::shared_ptr<Activity>& activity) {
    // Sweeping only when the list would have to grow keeps adding cheap.
    if (_activities.size() == _activities.capacity())
        std::erase_if(_activities, [](const std::weak_ptr<Activity>& each) { return each.expired(); });
    _activities.push_back(activity);
}

std::vector<std::shared_ptr<Activity>> Owner::Activities() const {
    std::vector<std::shared_ptr<Activity>> active;
    for (const auto& each : _activities)
        if (auto activity = each.lock(); activity && activity->IsActive())
            active.push_back(std::move(activity));
    return active;
}

void Owner::EndActivities() {
    // The member list is emptied first, so an Abandon that calls back into Own cannot disturb this
    // walk.
    for (const auto& each : std::exchange(_activities, {}))
        if (const auto activity = each.lock())
            activity->Abandon();
}

std::weak_ptr<void> Owner::Lifetime() const {
    if (!_lifetime)
        _lifetime = std::make_shared<char>();
    return _lifetime;
}

} // namespace zolvane
