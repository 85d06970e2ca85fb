#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace zolvane {

using CalendarDate = std::chrono::year_month_day;
using CalendarMonth = std::chrono::year_month;

namespace dates {

/// By the device's local clock.
CalendarDate Today();

constexpr CalendarMonth MonthOf(CalendarDate date) {
    return date.year() / date.month();
}

constexpr CalendarDate LastDayOf(CalendarMonth month) {
    return month / std::chrono::last;
}

constexpr int DayNumber(CalendarDate date) {
    return static_cast<int>(static_cast<unsigned>(date.day()));
}

constexpr int MonthNumber(CalendarDate date) {
    return static_cast<int>(static_cast<unsigned>(date.month()));
}

constexpr int DaysIn(CalendarMonth month) {
    return DayNumber(LastDayOf(month));
}

/// As saved: year, month and day without padding, "202535" for 5 March 2025. Only November and December pad their
/// days, or their first nine would read the same as days of January.
std::string DateId(CalendarDate date);
std::optional<CalendarDate> ParseDateId(std::string_view id);
/// As saved: "20253" for March 2025.
std::string MonthId(CalendarMonth month);
std::optional<CalendarMonth> ParseMonthId(std::string_view id);

/// Seeds the pick of the date's level, so it must never change.
int Hash(CalendarDate date);

/// "March 2025", in the player's language.
std::string FullMonthText(CalendarDate date);
/// "Mar-2025".
std::string ShortMonthText(CalendarDate date);

} // namespace dates

} // namespace zolvane
