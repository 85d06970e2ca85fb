/*
 * Gives the map code one shared logger, tagged "GroveMap".
 */
#pragma once

#include "engine/core/Log.h"

namespace zolvane {

inline constexpr Logger kGroveMapLog{"GroveMap"};

} // namespace zolvane
