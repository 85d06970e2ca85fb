/*
 * Sends analytics events and keeps the stored progress behind some of them. Start-up counts active
 * days, and SendFtueEvent sends each funnel step once, using the list of completed steps and the
 * time of the last one. SendEvent is the common way out to the analytics log, and SendFramed
 * completes the parameters before calling it, while milestones go through the Facade instead.
 */
#include "shell/analytics/AnalyticsHandler.h"

#include "engine/core/Clock.h"
#include "framework/analytics/CustomAnalyticsShortcuts.h"
#include "framework/bus/Facade.h"
#include "framework/engagement/Summitry.h"
#include "framework/util/ListExtensions.h"
#include "gameplay/board/BoardManager.h"

#include <fmt/format.h>

namespace zolvane {

namespace {

constexpr int kLastFunnelPlayerLevel = 9;
constexpr int kMostActiveDaysReported = 10;
/// A stored time before this was never set.
constexpr DateTime kEarliestFunnelTime = std::chrono::sys_days(std::chrono::year(2000) / 1 / 1);

} // namespace

AnalyticsHandler::AnalyticsHandler(References references) : _references(std::move(references)) {
    _references.onMainInitializedEvent.Subscribe(this, &AnalyticsHandler::OnSystemsInitialized);
}

void AnalyticsHandler::OnSystemsInitialized() {
    const DateTime now = Clock::Current().UtcNow();
    // A day counts when at least 24 hours lie between this start and the previous one, not when
    // the date changes. The counter keeps growing after the tenth day, but its events stop there.
    if (now - _references.lastPlayedTimeVariable.Value() >= 24h) {
        const int days = _references.retentionDaysVariable.Value() + 1;
        _references.retentionDaysVariable.SetValue(days);
        if (days <= kMostActiveDaysReported)
            SendEvent(fmt::format("active_days_{}", days));
    }
    _references.lastPlayedTimeVariable.SetValue(now);
}

void AnalyticsHandler::SendFtueEvent(const std::string& step, bool checkLevel) {
    // A step held back by the level check is not marked as completed. Player level 9, the tenth
    // level, still passes; 10 does not.
    if (ListExtensions::Contains(_references.completedFtueStepsVariable.Value(), step) ||
        (checkLevel && _references.playerLevelVariable.Value() > kLastFunnelPlayerLevel))
        return;

    const DateTime now = Clock::Current().UtcNow();
    const DateTime last = _references.lastFtueActionTimeVariable.Value();
    // An unset time gives 0 seconds, not a span reaching back to its default value.
    const auto sinceLast = last < kEarliestFunnelTime ? 0s : duration_cast<std::chrono::seconds>(now - last);
    const BoardData& board = _references.boardManager.GetBoardData();
    SendEvent("ftue_action", {{"step", step},
                              {"time_spent_since_last_ftue_action", sinceLast.count()},
                              {"level_id", board.Id},
                              {"seed", board.Seed},
                              {"tile_scheme", board.TilesScheme},
                              {"session_number", _references.sessionCountVariable.Value()}});
    _references.lastFtueActionTimeVariable.SetValue(now);
    _references.completedFtueStepsVariable.Add(step);
}

void AnalyticsHandler::SendFtueLevelEvent(std::string_view prefix) {
    SendFtueEvent(fmt::format("{}{}", prefix, ProgressionLevelNumber()), true);
}

void AnalyticsHandler::SendSummitryMilestone(const std::string& id) const {
    Facade::Instance().Execute(SummitryCommands::FireMilestone, id);
}

void AnalyticsHandler::SendEvent(std::string name, Parameters parameters) const {
    CustomAnalyticsShortcuts::LogEvent(std::move(name), std::move(parameters));
}

void AnalyticsHandler::SendFramed(std::string name, Parameters common, const Parameters& own) const {
    // The list is a copy, so growing it here leaves the caller's parameters unchanged.
    common.insert(common.end(), own.begin(), own.end());
    common.emplace_back("adventure_level", _references.boardManager.AdventureBoardData().Level);
    SendEvent(std::move(name), std::move(common));
}

} // namespace zolvane
