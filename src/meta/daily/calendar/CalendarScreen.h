#pragma once

#include "meta/daily/calendar/UIVIew_Calendar.h"

namespace zolvane {

class ThemesHandler;

/// The daily screen: the month's trophy over its calendar.
void BuildCalendarScreen(Node& canvas, UIStateBase& homeState, ThemesHandler& themesHandler,
                         const UIVIew_Calendar::References& references);

} // namespace zolvane
