/*
 * Maps the race record to named archive fields, and rejects with RecordError values that the rest
 * of the race code could not work with. Lookups lean on these checks: LocalPlayer dereferences its
 * search result, and ActiveEvent takes the last race, both without a test of their own.
 */
#include "framework/race/RiverRaceData.h"

#include "framework/config/RiverRaceConfig.h"
#include "framework/util/DateTimeExtensions.h"

#include <algorithm>

namespace zolvane {

void RiverRaceData::PlayerInfo::Fields(Archive& archive) {
    archive.Field("Id", Id);
    archive.Field("CompletedLevels", CompletedLevels);
    archive.Field("Position", Position);
    archive.Field("PreviousPosition", PreviousPosition);
    archive.Field("Failed", Failed);
    archive.Field("Animated", Animated);
    archive.Field("CompletedLevelTime", CompletedLevelTime);
    archive.Field("Pace", Pace);
    archive.Field("LoseChance", LoseChance);
    archive.Field("AdvanceChance", AdvanceChance);
    archive.Field("Playtime", Playtime);
    archive.Field("PlaytimeIndex", PlaytimeIndex);
    archive.Field("PlaytimePeriod", PlaytimePeriod);
}

const RiverRaceData::PlayerInfo& RiverRaceData::PlayedEvent::LocalPlayer() const {
    // Needs a racer with id 0 in the list, or this dereferences the end iterator. Validate insists
    // on one.
    return *std::ranges::find_if(Players, &PlayerInfo::IsLocal);
}

RiverRaceData::PlayerInfo& RiverRaceData::PlayedEvent::LocalPlayer() {
    return *std::ranges::find_if(Players, &PlayerInfo::IsLocal);
}

void RiverRaceData::PlayedEvent::Fields(Archive& archive) {
    archive.Field("Players", Players);
    archive.Field("Levels", Levels);
    archive.Field("StartPopupShown", StartPopupShown);
    archive.Field("EndPopupShown", EndPopupShown);
    archive.Field("RewardsClaimed", RewardsClaimed);
    archive.Field("StartTime", StartTime);
    archive.Field("EndTime", EndTime);
}

void RiverRaceData::PlayedEvent::Validate() const {
    if (std::ssize(Players) != kPlayerCount || std::ranges::none_of(Players, &PlayerInfo::IsLocal))
        throw RecordError("a race needs the player and four rivals");
    if (Levels < 1 || Levels > RiverRaceConfig::kMaxLevels)
        throw RecordError("a race's length is out of range");
    // The order of the tests matters: once both times are known to be non-negative and in order,
    // the subtraction cannot overflow. A race not yet joined has 0 for both and passes.
    if (StartTime < 0 || EndTime < StartTime || EndTime - StartTime > RiverRaceConfig::kMaxDuration ||
        EndTime > DateTimeExtensions::ToTimestamp(kMaxDateTime - 24h))
        throw RecordError("a race's times are out of range");
    // CompletedLevels may equal Levels, which marks a racer who has finished. A negative
    // PlaytimeIndex could date turns before the start.
    for (const PlayerInfo& player : Players)
        if (player.Id < 0 || player.CompletedLevels < 0 || player.CompletedLevels > Levels || player.PlaytimeIndex < 0)
            throw RecordError("a racer's record is out of range");
}

void RiverRaceData::Fields(Archive& archive) {
    archive.Field("State", State);
    archive.Field("InfoPopupShown", InfoPopupShown);
    archive.Field("PlayedEvents", PlayedEvents);
}

void RiverRaceData::Validate() const {
    if (State < RiverRaceState::NotAvailable || State > RiverRaceState::Cooldown)
        throw RecordError("unknown race state");
    // The other states lead to ActiveEvent, and back() on an empty list is undefined.
    if (State != RiverRaceState::NotAvailable && !HasEvent())
        throw RecordError("a race state without a race");
}

} // namespace zolvane
