/*
 * Loggers shared by the remote configuration code, one of them for analytics.
 */
#pragma once

#include "engine/core/Log.h"

namespace zolvane {

inline constexpr Logger kRemoteConfigLog{"RemoteConfig"};
inline constexpr Logger kRemoteConfigAnalyticsLog{"RemoteConfig", "Analytics"};

} // namespace zolvane
