/*
 * Shows the selected month's trophy with either its radiance, once earned, or a progress bar until
 * then.
 */
#include "meta/daily/calendar/UIVIew_DailyChallengeTrophy.h"

#include "engine/scene/Node.h"
#include "framework/look/ProgressBar.h"
#include "meta/daily/trophies/TrophyPictures.h"

namespace zolvane {

void UIVIew_DailyChallengeTrophy::ReloadView() {
    const CalendarDate date = _handler.CurrentDate();
    ShowMonthTrophy(_parts.trophyView, _handler, date);
    const bool isEarned = _handler.IsMonthCompleted(date);
    _parts.earnedView.SetActive(isEarned);

    ProgressBar& bar = _parts.progressView;
    bar.GetNode().SetActive(!isEarned);
    // Both counts are cast first, as whole-number division would give 0 until the month was
    // complete; 12 of 30 days gives 0.4.
    bar.SetValue(static_cast<float>(_handler.DaysCompleted(date)) / static_cast<float>(_handler.DaysTotal(date)));
    bar.GetLabel().Say(Wording::Verbatim(_handler.GetMonthProgress(date)));
}

} // namespace zolvane
