#pragma once

#include "shell/analytics/AnalyticsHandler.h"

namespace zolvane {

struct Framework;
struct Gameplay;
struct Player;

/// The game's analytics events, and what they remember between runs.
struct Analytics {
    Analytics(Framework& framework, Gameplay& gameplay, Player& player);

    DateTimeVariable lastPlayedTime{"Analytics_LastPlayedTime"};
    DateTimeVariable lastFtueActionTime{"Analytics_LastFtueActionTime"};
    IntVariable retentionDays{"Analytics_RetentionDays"};
    ListVariable_String completedFtueSteps{"Analytics_CompletedFtueSteps"};

    AnalyticsHandler handler;
};

} // namespace zolvane
