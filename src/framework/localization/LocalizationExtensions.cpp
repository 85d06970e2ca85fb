/*
 * Writes a duration as a few units, each through its own piece of the time_format text, which is
 * split at semicolons and read in the order days, hours, minutes, seconds.
 */
#include "framework/localization/LocalizationExtensions.h"

#include "framework/localization/LocalizationFormatter.h"
#include "framework/localization/LocalizationSystem.h"
#include "framework/util/StringExtensions.h"

namespace zolvane {

std::string LocalizationExtensions::GetLocalizedTime(LocalizationSystem& system, int size, int days, int hours,
                                                     int minutes, int seconds) {
    const std::array values{days, hours, minutes, seconds};
    const std::vector<std::string> formats = StringExtensions::SplitNonEmpty(system.Localize("time_format"), ';');

    std::string text;
    int written = 0;
    for (std::size_t unit = 0; unit < std::min(values.size(), formats.size()) && written < size; ++unit) {
        // A zero is written only as the last slot after a larger unit: with size 2, 1 day 0 hours
        // 5 minutes gives days and hours, not days and minutes.
        const bool fillsLastSlot = written > 0 && written == size - 1;
        if (values[unit] == 0 && !fillsLastSlot)
            continue;
        if (written++ > 0)
            text += ' ';
        kCoreLog.Guard([&] { text += LocalizationFormatter::Format(formats[unit], {values[unit]}); });
    }
    return text;
}

std::string LocalizationExtensions::GetLocalizedTime(LocalizationSystem& system, int size, std::chrono::seconds span) {
    span = std::max(span, 0s);
    // Each remainder is taken before the next division, so 90061 seconds become 1, 1, 1 and 1.
    return GetLocalizedTime(system, size, static_cast<int>(span / 24h), static_cast<int>(span % 24h / 1h),
                            static_cast<int>(span % 1h / 1min), static_cast<int>(span % 1min / 1s));
}

} // namespace zolvane
