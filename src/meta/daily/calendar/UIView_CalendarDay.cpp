/*
 * Shows one day as a number or a tick, with a selection mark that can fade. The calendar gives the
 * cell its date and sets how visible and tappable it is; completion and selection are read from
 * the handler in `ReloadView`. A tap only changes the handler's current date.
 */
#include "meta/daily/calendar/UIView_CalendarDay.h"

#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "framework/look/Label.h"

namespace zolvane {

UIView_CalendarDay::UIView_CalendarDay(Node& node, const Parts& parts, DailyChallengeHandler& handler)
    : UIView_SelectedDate(node, handler), _parts(parts) {
    // Reads `_dateTime` at the moment of the tap, since the same cell stands for a different date
    // in each month.
    parts.button.OnClick.Subscribe(*this, [this] {
        if (!_handler.IsCompleted(_dateTime))
            _handler.SetCurrentDate(_dateTime);
    });
}

void UIView_CalendarDay::SetDate(CalendarDate date) {
    _dateTime = date;
    _parts.dayText.Say(Wording::Number(dates::DayNumber(date)));
    ReloadView();
}

void UIView_CalendarDay::SetVisibility(float alpha) {
    _parts.canvasGroup.alpha = alpha;
}

void UIView_CalendarDay::SetInteractable(bool interactable) {
    _parts.canvasGroup.blocksRaycasts = interactable;
}

void UIView_CalendarDay::SetComplete(bool complete) {
    _parts.completedView.SetActive(complete);
    _parts.dayText.GetNode().SetActive(!complete);
}

void UIView_CalendarDay::SetSelectionVisibility(bool visible, Seconds duration) {
    const float alpha = visible ? 1 : 0;
    // A fade still running would otherwise go on changing the alpha after it is set here.
    Tween::KillAll(_parts.selectedView);
    if (duration > 0s)
        Tween::Fade(_parts.selectedView, alpha, duration);
    else
        _parts.selectedView.alpha = alpha;
}

void UIView_CalendarDay::ReloadView() {
    SetComplete(_handler.IsCompleted(_dateTime));
    SetSelectionVisibility(_dateTime == _handler.CurrentDate());
}

} // namespace zolvane
