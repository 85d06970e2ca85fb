/*
 * Converts calendar dates to and from the ids used in saves, derives a stable number from a date,
 * and words its month for the player. Ids are written without separators, so ParseDateId cannot
 * split one by position alone. It tries each month's prefix and accepts a day only if DateId
 * writes it back identically, which means that DateId and ParseDateId have to change together.
 */
#include "meta/daily/CalendarDate.h"

#include "engine/core/Clock.h"
#include "framework/localization/Localize.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace zolvane {

namespace {

constexpr std::size_t kYearDigits = 4;

// The whole text must be a number: empty text, "3a" and a value too large for an int all give
// none. A leading minus is accepted, so callers check the range.
std::optional<int> ParseDigits(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

std::string MonthName(CalendarDate date, std::string_view length) {
    return Localize(fmt::format("month_{0}_{1}", dates::MonthNumber(date), length));
}

} // namespace

CalendarDate dates::Today() {
    return std::chrono::floor<std::chrono::days>(Clock::Current().LocalNow());
}

std::string dates::DateId(CalendarDate date) {
    // This is a minimum width, so it pads but never cuts: 5 November 2025 gives "20251105", while
    // 15 January 2025 gives "2025115".
    const int dayDigits = date.month() >= std::chrono::November ? 2 : 1;
    return fmt::format("{0}{1:0{2}}", MonthId(MonthOf(date)), DayNumber(date), dayDigits);
}

std::optional<CalendarDate> dates::ParseDateId(std::string_view id) {
    const std::optional<int> year = ParseDigits(id.substr(0, std::min(id.size(), kYearDigits)));
    if (!year || id.size() <= kYearDigits)
        return {};
    // Each month writes its days in its own way, and no two days share an id, so at most one month fits.
    for (unsigned month = 1; month <= 12; ++month) {
        // For "20251105", January's prefix "20251" leaves "105", which is no day of the month.
        // November's prefix "202511" leaves "05", and day 5 is written back as the same id.
        const CalendarMonth each = std::chrono::year(*year) / month;
        const std::string prefix = MonthId(each);
        if (!id.starts_with(prefix))
            continue;
        const std::optional<int> day = ParseDigits(id.substr(prefix.size()));
        // The range is checked before the date is built. Writing the id back rejects other
        // spellings: "2025305" reads as 5 March, whose id is "202535".
        if (day && *day >= 1 && *day <= DaysIn(each) && DateId(each / *day) == id)
            return each / *day;
    }
    return {};
}

std::string dates::MonthId(CalendarMonth month) {
    return fmt::format("{0}{1}", static_cast<int>(month.year()), static_cast<unsigned>(month.month()));
}

std::optional<CalendarMonth> dates::ParseMonthId(std::string_view id) {
    if (id.size() <= kYearDigits)
        return {};
    const std::optional<int> year = ParseDigits(id.substr(0, kYearDigits));
    const std::optional<int> month = ParseDigits(id.substr(kYearDigits));
    if (!year || !month || *month < 1 || *month > 12)
        return {};
    return std::chrono::year(*year) / *month;
}

// Counts 100-nanosecond ticks since 1 January of year 1, then folds the high half into the low 32
// bits. 2 January of year 1 is 864,000,000,000 ticks, with a high half of 201 and a low half of
// 711,573,504, which gives 711,573,705. The result can be negative.
int dates::Hash(CalendarDate date) {
    using std::chrono::sys_days;
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    constexpr std::int64_t kHighBitsMask = 0x3FFFFFFF;
    const std::int64_t ticks = Ticks(sys_days(date) - sys_days(std::chrono::year(1) / 1 / 1)).count();
    return static_cast<std::int32_t>(ticks ^ ((ticks >> 32) & kHighBitsMask));
}

std::string dates::FullMonthText(CalendarDate date) {
    return fmt::format("{0} {1}", MonthName(date, "full"), static_cast<int>(date.year()));
}

std::string dates::ShortMonthText(CalendarDate date) {
    return fmt::format("{0}-{1}", MonthName(date, "short"), static_cast<int>(date.year()));
}

} // namespace zolvane
