/*
 * Builds a race, plays the rivals' turns and ranks the racers. Rivals move by due time, not by
 * call: CatchUp plays each turn between the stored PlaytimeIndex and now, so one late call covers
 * the same turns as many early ones. Each change of progress is followed by RankRacers, which
 * writes the places that callers read. All state lives in the race that is passed in.
 */
#include "framework/race/RiverRaceSimulation.h"

#include "engine/core/Random.h"
#include "framework/config/RiverRaceConfig.h"

#include <algorithm>

namespace zolvane {

namespace {

using Racer = RiverRaceData::PlayerInfo;
using Race = RiverRaceData::PlayedEvent;

/// Bounds the work of catching up, whatever a record says.
constexpr int kFastestPace = 10;

bool RollPercent(int chance) {
    // Relies on an exclusive upper bound, as the index in DrawRivalId does: 0 then never passes
    // and 100 always does.
    return RandomRange(0, 100) < chance;
}

int DrawRivalId(const Race& race) {
    std::vector<int> unused;
    for (int id = 1; id <= RiverRaceSimulation::kRivalCount; ++id)
        if (std::ranges::count(race.Players, id, &Racer::Id) == 0)
            unused.push_back(id);
    // The list cannot be empty in CreateRace: when the last rival is drawn, 3 of the 12 ids are
    // taken.
    return unused[static_cast<std::size_t>(RandomRange(0, static_cast<int>(unused.size())))];
}

Racer CreateRival(int id, const RiverRaceConfig::Opponent& kind) {
    return {.Id = id,
            .Pace = RandomRange(kind.pace_min, kind.pace_max),
            .LoseChance = kind.lose_chance,
            .AdvanceChance = kind.advance_chance,
            .Playtime = kind.playtime,
            .PlaytimePeriod = kind.playtime_period};
}

bool IsResting(const Racer& rival, std::int64_t sinceStart) {
    if (rival.Playtime.empty() || rival.PlaytimePeriod <= 0)
        return false;
    const auto period = static_cast<std::size_t>(sinceStart / rival.PlaytimePeriod);
    // With a period of 100 and playtimes of 60 and 30, second 130 is 30 into the second period, so
    // the rival rests; at second 120 it still plays.
    return sinceStart % rival.PlaytimePeriod >= rival.Playtime[period % rival.Playtime.size()];
}

void PlayTurn(Racer& rival, std::int64_t time) {
    // The second roll is made only by a rival that stays in. With chances of 10 and 50, it drops
    // out in 10% of turns and wins a level in 45%.
    if (RollPercent(rival.LoseChance)) {
        rival.Failed = true;
    } else if (RollPercent(rival.AdvanceChance)) {
        ++rival.CompletedLevels;
        rival.CompletedLevelTime = time;
    }
}

bool CatchUp(const Race& race, Racer& rival, std::int64_t now) {
    const int turnsBefore = rival.PlaytimeIndex;
    while (!rival.Failed && !race.HasFinished(rival)) {
        // The next turn's due time: with a Pace of 60 and 2 turns passed, it is second 180. A Pace
        // below 10 counts as 10.
        const std::int64_t sinceStart = (std::int64_t{rival.PlaytimeIndex} + 1) * std::max(rival.Pace, kFastestPace);
        if (race.StartTime + sinceStart > std::min(now, race.EndTime))
            break;
        // A rested turn counts as passed too, or the loop would meet it again for ever.
        ++rival.PlaytimeIndex;
        if (!IsResting(rival, sinceStart))
            PlayTurn(rival, race.StartTime + sinceStart);
    }
    return rival.PlaytimeIndex != turnsBefore;
}

/// Those still in come first, then the furthest, then whoever got there first. A dead heat goes to the rival, whose
/// turn was played before the player's win was counted.
void RankRacers(Race& race) {
    // Sorting pointers leaves the racers in their lanes.
    std::vector<Racer*> order;
    for (Racer& racer : race.Players)
        order.push_back(&racer);
    // Negated keys sort from high to low. With all else equal, ids 7, 3 and 0 come in that order,
    // so a new race has the player in place 5.
    std::ranges::sort(order, {}, [](const Racer* racer) {
        return std::tuple(racer->Failed, -racer->CompletedLevels, racer->CompletedLevelTime, -racer->Id);
    });
    int position = 0;
    for (Racer* racer : order)
        racer->Position = ++position;
}

} // namespace

Race RiverRaceSimulation::CreateRace(const RiverRaceConfig& config) {
    Race race{.Players = {Racer()}, .Levels = config.levels_per_race};
    const auto& kinds = config.opponents_balancing;
    for (std::size_t rival = 0; rival + 1 < RiverRaceData::kPlayerCount; ++rival) {
        const auto kind = kinds.empty() ? RiverRaceConfig::Opponent() : kinds[rival % kinds.size()];
        // Into any lane, so that the player cannot tell the quick ones by where they start.
        const int lane = RandomRange(1, static_cast<int>(race.Players.size()) + 1);
        race.Players.insert(race.Players.begin() + lane, CreateRival(DrawRivalId(race), kind));
    }
    RankRacers(race);
    return race;
}

bool RiverRaceSimulation::AdvanceRivals(Race& race, std::int64_t now) {
    bool anyTurn = false;
    for (Racer& racer : race.Players)
        if (!racer.IsLocal())
            anyTurn |= CatchUp(race, racer, now);
    if (anyTurn)
        RankRacers(race);
    return anyTurn;
}

void RiverRaceSimulation::AdvanceLocalPlayer(Race& race, std::int64_t now) {
    // A clock set back must not carry the player past a rival who is already there.
    const std::int64_t latest = std::ranges::max(race.Players, {}, &Racer::CompletedLevelTime).CompletedLevelTime;
    Racer& player = race.LocalPlayer();
    player.CompletedLevels = std::min(player.CompletedLevels + 1, race.Levels);
    // If a rival arrived at 500 and the clock now says 450, the player is recorded at 500 and the
    // tie puts the rival ahead.
    player.CompletedLevelTime = std::max(now, latest);
    RankRacers(race);
}

void RiverRaceSimulation::FailLocalPlayer(Race& race) {
    race.LocalPlayer().Failed = true;
    RankRacers(race);
}

} // namespace zolvane
