#pragma once

#include "engine/core/Time.h"

#include <cstdint>

namespace zolvane {

/// The range of dates: the years 1 to 9999. Either end also stands for "no date".
inline constexpr DateTime kMinDateTime = std::chrono::sys_days(std::chrono::year(1) / 1 / 1);
inline constexpr DateTime kMaxDateTime = std::chrono::sys_days(std::chrono::year(10000) / 1 / 1) - 1ms;

namespace DateTimeExtensions {

/// Whole seconds since 1970 on the date's own clock; 0 for "no date".
std::int64_t ToTimestamp(DateTime date);
/// Held within the range of dates, whatever a damaged save says.
DateTime ToDateTime(std::int64_t timestamp);

} // namespace DateTimeExtensions

} // namespace zolvane
