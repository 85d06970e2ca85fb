/*
 * Defines the logger that board code shares, labelled "Board".
 */
#pragma once

#include "engine/core/Log.h"

namespace zolvane {

inline constexpr Logger kBoardLog{"Board"};

} // namespace zolvane
