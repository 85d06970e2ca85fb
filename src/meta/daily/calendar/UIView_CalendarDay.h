/*
 * Declares a reusable calendar cell, which refers to nodes built elsewhere and holds just its
 * date.
 */
#pragma once

#include "meta/daily/UIView_SelectedDate.h"

namespace zolvane {

class Button;
class CanvasGroup;
class Label;

/// One cell of the calendar. A tap selects its day, unless that is completed.
class UIView_CalendarDay final : public UIView_SelectedDate {
public:
    struct Parts {
        // Covers the whole cell, while `selectedView` covers only the selection mark.
        CanvasGroup& canvasGroup;
        Label& dayText;
        Node& completedView;
        CanvasGroup& selectedView;
        Button& button;
    };

    UIView_CalendarDay(Node& node, const Parts& parts, DailyChallengeHandler& handler);

    CalendarDate GetDate() const { return _dateTime; }
    void SetDate(CalendarDate date);
    void SetVisibility(float alpha);
    void SetInteractable(bool interactable);
    // Changes only what is shown. The next `ReloadView` sets it again from the handler.
    void SetComplete(bool complete);
    void SetSelectionVisibility(bool visible, Seconds duration = 0s);

    void ReloadView() override;

private:
    Parts _parts;
    // A valid date to draw with until the first `SetDate`.
    CalendarDate _dateTime = DailyChallengeHandler::StartDate;
};

} // namespace zolvane
