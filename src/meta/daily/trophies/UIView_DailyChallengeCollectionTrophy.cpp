/*
 * Shows a month's trophy and name, with the name on a plate once the month is completed and as
 * plain text before that.
 */
#include "meta/daily/trophies/UIView_DailyChallengeCollectionTrophy.h"

#include "engine/scene/Node.h"
#include "framework/look/Label.h"
#include "meta/daily/trophies/TrophyPictures.h"

namespace zolvane {

void UIView_DailyChallengeCollectionTrophy::Initialize(CalendarDate date) {
    _date = date;
    ReloadView();
}

void UIView_DailyChallengeCollectionTrophy::ReloadView() {
    const bool isCompleted = _handler.IsMonthCompleted(_date);
    _parts.dateBackgroundView.SetActive(isCompleted);
    _parts.activeDateTextView.GetNode().SetActive(!isCompleted);
    ShowMonthTrophy(_parts.trophyView, _handler, _date);
    const Wording month = Wording::Verbatim(dates::ShortMonthText(_date));
    // Both labels get the name, though only one is visible at a time.
    _parts.activeDateTextView.Say(month);
    _parts.completedDateTextView.Say(month);
}

} // namespace zolvane
