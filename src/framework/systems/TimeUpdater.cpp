#include "framework/systems/TimeUpdater.h"

#include "engine/core/Waits.h"

namespace zolvane {

TimeUpdater::TimeUpdater() {
    CallPeriodically(*this, 1s, [this] { _onTick.Invoke(); });
}

} // namespace zolvane
