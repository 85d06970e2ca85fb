/*
 * Turns ints, bools, dates and string lists into stored text and back. Unreadable ints and bools
 * fall back to 0 and false, while a date throws: Serialized_Load answers that with the default,
 * and SetText passes it on to its caller. ListVariable_String changes its list in place, so its
 * Add has to mark and announce the change itself.
 */
#include "framework/variables/Variables.h"

#include "framework/util/StringExtensions.h"

#include <fmt/core.h>

#include <charconv>
#include <cstdio>

namespace zolvane {

int IntSerializer::Deserialize(std::string_view text) {
    text = StringExtensions::Trim(text);
    int value = 0;
    const char* end = text.data() + text.size();
    // The whole text must be consumed: "12abc" stops at the a and gives 0. For a number too large
    // the pointer does reach the end, but value is left at 0.
    return std::from_chars(text.data(), end, value).ptr == end ? value : 0;
}

bool BoolSerializer::Deserialize(std::string_view text) {
    return StringExtensions::EqualsIgnoringCase(StringExtensions::Trim(text), "true");
}

std::string DateTimeSerializer::Serialize(DateTime value) {
    // Floor rather than truncation, so a moment before 1970 still gets a time of day that is not
    // negative.
    const auto midnight = std::chrono::floor<std::chrono::days>(value);
    const std::chrono::year_month_day date(midnight);
    const std::chrono::hh_mm_ss time(value - midnight);
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", unsigned(date.month()), unsigned(date.day()),
                       int(date.year()), time.hours().count(), time.minutes().count(), time.seconds().count());
}

DateTime DateTimeSerializer::Deserialize(const std::string& text) {
    using namespace std::chrono;
    unsigned m = 0, d = 0, y = 0, hour = 0, minute = 0, second = 0;
    std::sscanf(text.c_str(), "%2u/%2u/%4u %2u:%2u:%2u", &m, &d, &y, &hour, &minute, &second);
    const year_month_day date{year(static_cast<int>(y)), month(m), day(d)};
    if (date.ok()) {
        // The sum accepts an hour of 25: on 03/20 it rolls over to 01:00 on 03/21, which only the
        // comparison with the original text catches.
        const DateTime value = sys_days(date) + hours(hour) + minutes(minute) + seconds(second);
        // Whatever was out of range, missing or left over makes the text differ.
        if (Serialize(value) == text)
            return value;
    }
    throw std::invalid_argument("The text is not a date and time");
}

std::string StringListSerializer::Serialize(const std::vector<std::string>& items) {
    std::string text;
    for (const std::string& item : items)
        text += item + ',';
    return text;
}

std::vector<std::string> StringListSerializer::Deserialize(std::string_view text) {
    return StringExtensions::SplitNonEmpty(text, ',');
}

void ListVariable_String::Add(std::string item) {
    Edit().push_back(std::move(item));
    ForceSerialize();
}

} // namespace zolvane
