/*
 * Books wins for day 2 to the last day of the selected month, future days included, straight into
 * the handler's data, and saves once after the loop.
 */
#include "meta/daily/UIButton_DebugCompleteDailyChallenges.h"

#include "meta/daily/DailyChallengeHandler.h"

namespace zolvane {

namespace {

constexpr int kFirstCompletedDay = 2;
constexpr const char* kDebugLevelId = "debug";

} // namespace

void UIButton_DebugCompleteDailyChallenges::OnButtonClick() {
    ButtonElement::OnButtonClick();
    const CalendarMonth month = dates::MonthOf(_handler.CurrentDate());
    DailyChallengeData& data = _handler.EditData();
    for (int day = kFirstCompletedDay; day <= dates::DaysIn(month); ++day) {
        const CalendarDate date = month / std::chrono::day(static_cast<unsigned>(day));
        // A day needs a record before it can be completed; one already started keeps its own.
        data.AddPlayedChallenge(date, kDebugLevelId);
        data.CompleteChallenge(date);
    }
    _handler.Save();
}

} // namespace zolvane
