#pragma once

#include "framework/analytics/Parameter.h"
#include "framework/events/Events.h"
#include "framework/variables/Variables.h"
#include "shell/analytics/AnalyticsFacts.h"

#include <cstdint>

namespace zolvane {

class BoardManager;
class SettingsHandler;

/// The one place that defines the game's analytics events. It also keeps the new player's funnel and counts active
/// days.
class AnalyticsHandler : public Owner {
public:
    struct References {
        /// The levels, counted from 1, whose start is an event of its own.
        std::vector<int> levelEvents;
        const BoardManager& boardManager;
        const SettingsHandler& settingsHandler;
        DateTimeVariable& lastPlayedTimeVariable;
        DateTimeVariable& lastFtueActionTimeVariable;
        IntVariable& retentionDaysVariable;
        const IntVariable& playerLevelVariable;
        const IntVariable& sessionCountVariable;
        ListVariable_String& completedFtueStepsVariable;
        SimpleEvent& onMainInitializedEvent;
    };

    explicit AnalyticsHandler(References references);

    // The level in play: AnalyticsHandlerLevels.cpp

    void SendLevelStartEvent(bool isNewLevel, std::string_view source) const;
    void SendLevelWinEvent() const;
    void SendLevelStuckEvent() const;
    void SendLevelStuckActionEvent(std::string_view action) const;
    void SendPowerUpEvent(std::string_view type, std::string_view source) const;

    // The features round it: AnalyticsHandlerFeatures.cpp

    void SendWisdomChallengeStartedEvent() const;
    void SendWisdomChallengeEndedEvent() const;
    void SendWisdomChallengePieceFoundEvent(const WisdomPieceFacts& piece) const;

    void SendHarmonyTilesCollectedEvent(int tilesCollected) const;
    void SendHarmonyTilesSpentEvent() const;
    void SendHarmonyExpansionCompleteEvent() const;
    void SendHarmonyGroveActionEvent(std::string_view action) const;

    void SendDailyChallengeDayCompleteEvent() const;
    void SendDailyChallengeMonthCompleteEvent() const;

    void SendSpecialAdOfferEvent(std::string_view status, std::string_view type) const;
    void SendRewardActionEvent(std::string_view action, std::string_view placement) const;
    void SendStarterPackEvent(std::string_view action, std::string_view location) const;

    /// A step of the new player's funnel, sent once per install. With `checkLevel`, only in the first ten levels.
    void SendFtueEvent(const std::string& step, bool checkLevel = false);
    /// The step `prefix` and the number of the level to play, with the level check: "tap_level_" gives "tap_level_3".
    void SendFtueLevelEvent(std::string_view prefix);
    void SendSummitryMilestone(const std::string& id) const;
    void SendEvent(std::string name, Parameters parameters = {}) const;

    AnalyticsSources sources;

private:
    void OnSystemsInitialized();

    std::int64_t ProgressionLevelNumber() const { return std::int64_t{_references.playerLevelVariable.Value()} + 1; }
    Parameter ProgressionLevel() const { return {"progression_level", ProgressionLevelNumber()}; }
    Parameter Mode() const;
    /// The common parameters, then its own, and last the adventure level.
    void SendFramed(std::string name, Parameters common, const Parameters& own) const;
    void SendLevelEvent(std::string name, const Parameters& own) const;
    void SendWisdomEvent(std::string name, const Parameters& own) const;
    void SendGroveEvent(std::string name, const Parameters& own) const;

    References _references;
};

} // namespace zolvane
