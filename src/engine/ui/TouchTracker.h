#pragma once

#include "engine/ui/Touch.h"

#include <deque>
#include <vector>

namespace zolvane {

/// Turns the window's stream of finger events into one list of touches a frame.
///
/// A finger has one phase a frame, so even the quickest tap is seen to begin in one frame and to end in a later one.
class TouchTracker {
public:
    /// Events that make no sense, such as a finger lifting that is not down, are dropped in their turn.
    void Post(const Touch& event) { _events.push_back(event); }
    void BeginFrame();
    /// Drops what is waiting, and has the next frame list each finger that is down as cancelled.
    void CancelAll();

    /// Oldest first.
    const std::vector<Touch>& Touches() const { return _touches; }

    /// Without it, a finger that lands while another is down is ignored until it lands again.
    bool multiTouch = true;

private:
    /// Returns false if the event has to wait for the next frame.
    bool Apply(const Touch& event);

    std::deque<Touch> _events;
    std::vector<Touch> _touches;
};

} // namespace zolvane
