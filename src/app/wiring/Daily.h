#pragma once

#include "framework/ui/UIState.h"
#include "meta/daily/DailyChallengeHandler.h"

namespace zolvane {

struct Analytics;
struct Collection;
struct Framework;
struct Gameplay;
struct Home;
struct Hud;
struct Interface;
struct Themes;

/// The daily challenge: its calendar, its trophies, and its part in a level.
struct Daily {
    Daily(Framework& framework, Interface& interface, Gameplay& gameplay, Hud& hud, Analytics& analytics,
          Themes& themes, Home& home, Collection& collection);

    DailyChallengeDataVariable data{"DailyChallengeData"};
    DateTimeEvent dateChanged;

    UIState collectionState;
    UIStatePopup rewardsState;
    UIStatePopup tilesCollectedState;

    DailyChallengeHandler handler;
};

} // namespace zolvane
