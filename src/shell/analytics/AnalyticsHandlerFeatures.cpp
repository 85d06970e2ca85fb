// The part of AnalyticsHandler that reports on the challenges, the garden, offers and rewards.
#include "engine/core/Clock.h"
#include "shell/analytics/AnalyticsHandler.h"

#include <fmt/format.h>

namespace zolvane {

namespace {

// The day is cut from local time, so it changes at the player's own midnight: 7 March at 23:59
// still gives 7 March.
std::chrono::year_month_day LocalToday() {
    return std::chrono::floor<std::chrono::days>(Clock::Current().LocalNow());
}

/// "03-2025"
std::string MonthText(std::chrono::year_month_day date) {
    // The casts turn the calendar types into plain numbers, which {:02} can then pad, so that
    // March gives "03" and not "3".
    return fmt::format("{:02}-{}", static_cast<unsigned>(date.month()), static_cast<int>(date.year()));
}

// Being collected already wins over being rare, so a rare piece found again is a "duplicate". The
// caller must pass isCollected as it was before this find, or a first find would be reported as a
// duplicate too.
std::string_view FindTypeOf(const WisdomPieceFacts& piece) {
    if (piece.isCollected)
        return "duplicate";
    return piece.isRare ? "new_rare" : "new";
}

} // namespace

// Adds the challenge's event id and the progression level, which the three ancestors events below
// share.
void AnalyticsHandler::SendWisdomEvent(std::string name, const Parameters& own) const {
    SendFramed(std::move(name), {{"event_id", sources.wisdom().eventId}, ProgressionLevel()}, own);
}

void AnalyticsHandler::SendWisdomChallengeStartedEvent() const {
    SendWisdomEvent("ancestors_started", {});
}

void AnalyticsHandler::SendWisdomChallengeEndedEvent() const {
    const WisdomFacts wisdom = sources.wisdom();
    // There is one weight for each piece, so their number is the goal: with 8 weights, 8 pieces
    // give "completed" and 7 give "timeout".
    const bool isComplete = wisdom.piecesCollected >= std::ssize(wisdom.pieceWeights);
    SendWisdomEvent("ancestors_ended", {{"status", isComplete ? "completed" : "timeout"},
                                        {"pieces_found", wisdom.piecesCollected},
                                        {"duration_hours", wisdom.duration / 1h}});
}

void AnalyticsHandler::SendWisdomChallengePieceFoundEvent(const WisdomPieceFacts& piece) const {
    const WisdomFacts wisdom = sources.wisdom();
    // The weights are joined with commas, so 10 and 2.5 become "10,2.5". The levels played are
    // worked out from the finds, new and repeated: 4 pieces and 3 duplicates give 7.
    SendWisdomEvent("ancestors_piece_found",
                    {{"piece_id", piece.id},
                     {"type", FindTypeOf(piece)},
                     {"total_piece_found", wisdom.piecesCollected},
                     {"pieces_pool", fmt::format("{:g}", fmt::join(wisdom.pieceWeights, ","))},
                     {"progression_levels_played", wisdom.piecesCollected + wisdom.duplicates}});
}

// The grove is read at the moment of sending, so it must be up to date before any of the events
// below is sent.
void AnalyticsHandler::SendGroveEvent(std::string name, const Parameters& own) const {
    SendFramed(std::move(name), {ProgressionLevel(), {"total_expansions_complete", sources.grove().expansionsComplete}},
               own);
}

void AnalyticsHandler::SendHarmonyTilesCollectedEvent(int tilesCollected) const {
    SendGroveEvent("harmony_tiles_collected", {{"tiles_collected", tilesCollected}});
}

// Takes the grove's running total, whereas the collected event gets its amount from the caller.
void AnalyticsHandler::SendHarmonyTilesSpentEvent() const {
    SendGroveEvent("harmony_tiles_spent", {{"tiles_spent", sources.grove().totalTilesSpent}});
}

void AnalyticsHandler::SendHarmonyExpansionCompleteEvent() const {
    SendGroveEvent("harmony_expansion_complete", {{"expansion_id", sources.grove().lastExpansionId}});
}

void AnalyticsHandler::SendHarmonyGroveActionEvent(std::string_view action) const {
    SendGroveEvent("harmony_grove_action",
                   {{"action", action}, {"access_point", sources.grove().canGoBack ? "home_screen" : "progression"}});
}

void AnalyticsHandler::SendDailyChallengeDayCompleteEvent() const {
    const std::chrono::year_month_day date = sources.daily().date;
    // The day goes in front of the month text, as in "07-03-2025". The date is the challenge's
    // own, so finishing an older day gives is_current_day as false.
    SendFramed("day_complete", {ProgressionLevel()},
               {{"daily_day", fmt::format("{:02}-{}", static_cast<unsigned>(date.day()), MonthText(date))},
                {"is_current_day", date == LocalToday()}});
}

void AnalyticsHandler::SendDailyChallengeMonthCompleteEvent() const {
    const DailyFacts daily = sources.daily();
    const std::string month = MonthText(daily.date);
    // The months are compared as text with their year, so "03-2024" doesn't count as current in
    // "03-2025".
    SendFramed("month_complete", {ProgressionLevel()},
               {{"month", month},
                {"total_month_completed", daily.monthsCompleted},
                {"is_current_month", month == MonthText(LocalToday())}});
}

void AnalyticsHandler::SendSpecialAdOfferEvent(std::string_view status, std::string_view type) const {
    SendEvent("special_offer", {{"status", status}, {"type", type}});
}

void AnalyticsHandler::SendRewardActionEvent(std::string_view action, std::string_view placement) const {
    SendFramed("reward_action", {{"action", action}, {"chest", placement}}, {Mode(), ProgressionLevel()});
}

void AnalyticsHandler::SendStarterPackEvent(std::string_view action, std::string_view location) const {
    SendEvent("starter_pack_popup", {{"action", action}, {"trigger_location", location}});
}

} // namespace zolvane
