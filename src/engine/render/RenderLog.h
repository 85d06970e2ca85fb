/*
 * Defines one logger, tagged "Render", shared by whatever includes it.
 */
#pragma once

#include "engine/core/Log.h"

namespace zolvane {

inline constexpr Logger kRenderLog{"Render"};

} // namespace zolvane
