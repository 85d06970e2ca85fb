/*
 * Defines the logger that gameplay code shares, inline so all includers use one object.
 */
#pragma once

#include "engine/core/Log.h"

namespace zolvane {

inline constexpr Logger kGameplayLog{"Gameplay"};

} // namespace zolvane
