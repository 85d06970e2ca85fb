/*
 * Defines the one logger that the skeleton sources share.
 */
#pragma once

#include "engine/core/Log.h"

namespace zolvane {

inline constexpr Logger kSkeletonLog{"Skeleton"};

} // namespace zolvane
