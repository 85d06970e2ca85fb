// The part of AnalyticsHandler that reports on the level in play.
#include "board/tiles/GameData.h"
#include "framework/attribution/AttributionSystem.h"
#include "framework/bus/Facade.h"
#include "framework/util/ListExtensions.h"
#include "framework/util/StringExtensions.h"
#include "gameplay/board/BoardManager.h"
#include "shell/analytics/AnalyticsHandler.h"
#include "shell/analytics/GameTypeKey.h"
#include "shell/settings/SettingsHandler.h"

#include <fmt/format.h>

namespace zolvane {

namespace {

// Goes through the command bus, so the events below need no reference to the attribution system.
void TrackAttribution(const std::string& name) {
    Facade::Instance().Execute(AttributionCommands::TrackEvent, name);
}

} // namespace

// A game type that KeyOf has no name for is sent as "unknown", so the parameter is never missing.
Parameter AnalyticsHandler::Mode() const {
    return {"mode", KeyOf(_references.boardManager.GetBoardData().GameType)};
}

// Frames an event with the facts of the board in play. They are read from the board manager at the
// moment of sending, so a level event must go out while its board is still the current one; after
// the next board is set up, the same call would describe that one.
void AnalyticsHandler::SendLevelEvent(std::string name, const Parameters& own) const {
    const BoardData& board = _references.boardManager.GetBoardData();
    SendFramed(std::move(name),
               {Mode(),
                {"level_id", board.Id},
                {"seed", board.Seed},
                ProgressionLevel(),
                {"difficulty", StringExtensions::ToLower(GameData::NameOf(board.Difficulty))},
                {"tile_scheme", board.TilesScheme},
                {"total_pairs", board.PairsTotal()},
                {"distinct_pairs", board.GetDistinctPairsCount()}},
               own);
}

void AnalyticsHandler::SendLevelStartEvent(bool isNewLevel, std::string_view source) const {
    const SettingsHandler& settings = _references.settingsHandler;
    const ThemeFacts theme = sources.theme();
    // Settings and theme are recorded as they stand at the start of the level. An attempt below 1
    // is raised to 1, so a board whose counter is still 0 reports its first attempt as 1.
    SendLevelEvent("level_start", {{"sounds", settings.GetValue(Settings::Sounds)},
                                   {"music", settings.GetValue(Settings::Music)},
                                   {"vibrations", settings.GetValue(Settings::Vibrations)},
                                   {"highlight_free_tiles", settings.GetValue(Settings::HighlightFreeTiles)},
                                   {"tile_set", theme.tilesFaceId},
                                   {"background", theme.backgroundId},
                                   {"attempt", std::max(_references.boardManager.GetBoardData().Attempt, 1)},
                                   {"start_source", source}});
    if (isNewLevel)
        TrackAttribution("new_level");
    // Levels named in levelEvents get a milestone of their own: if 10 is listed, starting at
    // progression level 10 sends "level_10" both to attribution and as an analytics event without
    // own parameters.
    if (ListExtensions::Contains(_references.levelEvents, ProgressionLevelNumber())) {
        const std::string name = fmt::format("level_{}", ProgressionLevelNumber());
        TrackAttribution(name);
        SendEvent(name);
    }
}

// The power-up counts, stuck total and time come from the board itself, so this must be sent
// before the board is reset or replaced. Only the tile move type is static and belongs to no
// single board.
void AnalyticsHandler::SendLevelWinEvent() const {
    const BoardData& board = _references.boardManager.GetBoardData();
    TrackAttribution("level_complete");
    SendLevelEvent("level_win", {{"shuffles_used", board.GetPowerUpUsage(PowerUps::Shuffle)},
                                 {"bombs_used", board.GetPowerUpUsage(PowerUps::Bomb)},
                                 {"hints_used", board.GetPowerUpUsage(PowerUps::Hint)},
                                 {"undos_used", board.GetPowerUpUsage(PowerUps::Undo)},
                                 {"no_moves_shown", board.StuckTotal},
                                 {"tile_move_type", BoardData::GetTileMoveType()},
                                 {"time_spent", board.TimeSpent}});
}

// Read together with total_pairs from the level frame, the collected pairs show how far the player
// got.
void AnalyticsHandler::SendLevelStuckEvent() const {
    SendLevelEvent("level_stuck", {{"pairs_collected", _references.boardManager.GetBoardData().PairsCollected()}});
}

void AnalyticsHandler::SendLevelStuckActionEvent(std::string_view action) const {
    SendLevelEvent("level_stuck_action", {{"action", action}});
}

void AnalyticsHandler::SendPowerUpEvent(std::string_view type, std::string_view source) const {
    SendLevelEvent("power_up", {{"type", type}, {"source", source}});
}

} // namespace zolvane
