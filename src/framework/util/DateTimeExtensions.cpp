/*
 * Converts dates to whole-second timestamps and back, limiting both directions to the supported
 * range.
 */
#include "framework/util/DateTimeExtensions.h"

#include <algorithm>

namespace zolvane {
namespace {

// The cast truncates toward zero: 1.5 seconds before the epoch gives -1, not -2.
constexpr std::int64_t WholeSeconds(DateTime date) {
    return std::chrono::duration_cast<std::chrono::seconds>(date.time_since_epoch()).count();
}

} // namespace

std::int64_t DateTimeExtensions::ToTimestamp(DateTime date) {
    return date <= kMinDateTime || date >= kMaxDateTime ? 0 : WholeSeconds(date);
}

DateTime DateTimeExtensions::ToDateTime(std::int64_t timestamp) {
    // Clamped while still in seconds, since converting a huge count to the finer unit of
    // `DateTime` could overflow.
    return DateTime(
        std::chrono::seconds(std::clamp(timestamp, WholeSeconds(kMinDateTime), WholeSeconds(kMaxDateTime))));
}

} // namespace zolvane
