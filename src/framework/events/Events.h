#pragma once

#include "engine/core/Signal.h"
#include "engine/core/Time.h"

namespace zolvane {

// An event is the seam between handlers that do not know each other. The application creates it and hands it to the
// side that raises it and to those that follow it.

using SimpleEvent = Signal<>;
using BoolEvent = Signal<bool>;
using IntEvent = Signal<int>;
using DateTimeEvent = Signal<DateTime>;

} // namespace zolvane
