#pragma once

#include "framework/race/RiverRaceData.h"

namespace zolvane {

struct RiverRaceConfig;

/// The rules of one race. They know nothing of the clock, the screens or the save.
namespace RiverRaceSimulation {

/// Rivals' ids run from 1 to this.
inline constexpr int kRivalCount = 12;

/// The player, first, and four rivals drawn at random. Its times are for the caller to set.
RiverRaceData::PlayedEvent CreateRace(const RiverRaceConfig& config);

/// Plays the rivals' turns that have come due by `now`. A turn is played once, so a clock that is set back only makes
/// them wait. Returns whether there were any.
bool AdvanceRivals(RiverRaceData::PlayedEvent& race, std::int64_t now);

void AdvanceLocalPlayer(RiverRaceData::PlayedEvent& race, std::int64_t now);
void FailLocalPlayer(RiverRaceData::PlayedEvent& race);

} // namespace RiverRaceSimulation

} // namespace zolvane
