#pragma once

#include "engine/core/Ambient.h"
#include "engine/core/Log.h"
#include "engine/core/Signal.h"

namespace zolvane {

/// Ticks the running timers once a second, in the order they subscribed.
class TimeUpdater : public Ambient<TimeUpdater>, public Owner {
public:
    TimeUpdater();

    /// A timer is an `Owner` with an `Update()`. Subscribed twice, it still ticks once.
    template <typename Timer>
    void Subscribe(Timer& timer) {
        Unsubscribe(timer);
        _onTick.Subscribe(timer, [&timer] { kCoreLog.Guard([&] { timer.Update(); }); });
    }

    void Unsubscribe(const Owner& timer) { _onTick.UnsubscribeAll(timer); }

private:
    Signal<> _onTick;
};

} // namespace zolvane
