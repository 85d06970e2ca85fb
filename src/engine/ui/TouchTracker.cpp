/*
 * Works the queued finger events into the list of touches once a frame. It stops at the first
 * event that has to wait, so the order holds between fingers too.
 */
#include "engine/ui/TouchTracker.h"

namespace zolvane {

void TouchTracker::BeginFrame() {
    std::erase_if(_touches, [](const Touch& touch) { return touch.IsOver(); });
    for (Touch& touch : _touches)
        touch.phase = TouchPhase::Stationary;
    while (!_events.empty() && Apply(_events.front()))
        _events.pop_front();
}

void TouchTracker::CancelAll() {
    _events.clear();
    for (const Touch& touch : _touches)
        Post({touch.finger, TouchPhase::Cancelled, touch.position});
}

bool TouchTracker::Apply(const Touch& event) {
    const auto touch = std::ranges::find(_touches, event.finger, &Touch::finger);
    if (touch == _touches.end()) {
        if (event.phase != TouchPhase::Began)
            return true;
        // Waits if the finger before has just lifted, as the next frame clears it; otherwise the
        // landing is dropped.
        if (!multiTouch && !_touches.empty())
            return !_touches.front().IsOver();
        _touches.push_back(event);
        return true;
    }
    // A press, a move and a lift posted together thus take three frames: Began, Moved, Ended.
    if (touch->phase == TouchPhase::Began || touch->IsOver())
        return false;
    if (event.phase == TouchPhase::Began) {
        // We missed its lifting.
        touch->phase = TouchPhase::Cancelled;
        // The new press stays queued and is listed once the cancelled touch has gone.
        return false;
    }
    if (event.IsOver() && touch->phase == TouchPhase::Moved)
        return false;
    if (event.IsOver() || event.position != touch->position)
        *touch = event;
    return true;
}

} // namespace zolvane
