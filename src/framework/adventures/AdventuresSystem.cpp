/*
 * Keeps one adventure record up to date and lets the screens read and advance it. A tick each
 * second starts the next configured event once the current one and its pause are over, then tells
 * listeners to refresh. Wins move the level forward, while claimed rewards and stickers follow
 * behind in counters of their own, never past the highest level won. Most changes go through Edit
 * and then Save, which writes the record before listeners hear of it. The gameplay pointer must be
 * set before levels can start or rewards be paid.
 */
#include "framework/adventures/AdventuresSystem.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Waits.h"
#include "framework/ui/UIState.h"
#include "framework/util/DateTimeExtensions.h"

#include <algorithm>

namespace zolvane {

namespace {

constexpr Logger kAdventuresLog{"Adventures"};

} // namespace

void AdventuresSystem::Start() {
    // Ticks at once, so an event can begin without waiting for the first period.
    Tick();
    CallPeriodically(*this, 1s, [this] { Tick(); });
}

std::int64_t AdventuresSystem::Now() {
    // Kept at 0 or above because it becomes a start time, and Validate rejects a negative one.
    return std::max<std::int64_t>(DateTimeExtensions::ToTimestamp(Clock::Current().LocalNow()), 0);
}

bool AdventuresSystem::IsEventEnabled() const {
    return Config().enabled && !Config().events.empty();
}

bool AdventuresSystem::IsUnlocked() const {
    // The player's value is compared with one less than the minimum: a min_level of 10 unlocks at
    // 9, and 1 or below unlocks at 0.
    return IsEventEnabled() && _references.playerLevel.Value() >= std::max(Config().min_level, 1) - 1;
}

bool AdventuresSystem::HasEvent() const {
    return IsUnlocked() && !Event().IsEmpty() && Now() < Event().EndTimestamp;
}

const AdventuresSystem::ProgressionData* AdventuresSystem::CurrentProgressionData() const {
    const ProgressionData* progression = _references.progressionConfig->GetData(Event().ProgressionId);
    // The id is remembered because this runs from many queries, which would otherwise log the same
    // error again and again.
    if (!progression && !Event().IsEmpty() && _reportedMissingProgression != Event().ProgressionId) {
        _reportedMissingProgression = Event().ProgressionId;
        kAdventuresLog.Error("Adventure {} names the progression \"{}\", which the record lacks: it cannot be played",
                             Event().Id, Event().ProgressionId);
    }
    return progression;
}

bool AdventuresSystem::HasUnclaimedRewards() const {
    const ProgressionData* progression = CurrentProgressionData();
    if (!progression)
        return false;
    return std::ranges::any_of(progression->rewards, [&event = Event()](const auto& reward) {
        // With rewards claimed up to 3 and level 5 reached, only rewards at levels 4 and 5 count.
        return reward.level > event.ClaimedRewardsLevel && reward.level <= event.MaxReachedLevel;
    });
}

int AdventuresSystem::NextStickerLevel() const {
    const ProgressionData* progression = CurrentProgressionData();
    if (!progression)
        return 0;
    for (int level = Event().ClaimedStickerLevel + 1; level <= Event().MaxReachedLevel; ++level)
        if (progression->StickerFor(level))
            return level;
    return 0;
}

std::chrono::seconds AdventuresSystem::TimeLeft() const {
    if (!HasEvent())
        return 0s;
    // The clamp matters when the clock is set back: for an event from 1000 to 4600, a time of 400
    // gives 3600 seconds left, not 4200.
    return std::chrono::seconds(Event().EndTimestamp - std::clamp(Now(), Event().StartTimestamp, Event().EndTimestamp));
}

void AdventuresSystem::Save() {
    _references.currentEvent.ForceSerialize();
    OnRefreshed.Invoke();
}

void AdventuresSystem::Tick() {
    if (IsUnlocked()) {
        // With an end of 1000 and a pause of 300, the next event starts from 1300. Until then the
        // old record stays, though HasEvent is already false from 1000.
        const std::int64_t now = Now();
        const AdventureEventData& event = Event();
        // A clock set back leaves the event as it is: only one that is over gives way.
        if (event.IsEmpty() || now >= event.EndTimestamp + std::max(Config().pause, 0))
            if (const AdventuresConfig::Event* next = NextEvent())
                StartEvent(*next, now);
    }
    OnRefreshed.Invoke();
}

const AdventuresConfig::Event* AdventuresSystem::NextEvent() const {
    const std::vector<AdventuresConfig::Event>& events = Config().events;
    if (events.empty())
        return nullptr;
    const auto current = std::ranges::find(events, Event().Id, &AdventuresConfig::Event::id);
    // The list is a ring: of A, B and C, B leads to C and C back to A. An id no longer in the list
    // also leads to the first, and a sole event follows itself.
    return current == events.end() || current + 1 == events.end() ? &events.front() : &*(current + 1);
}

void AdventuresSystem::StartEvent(const AdventuresConfig::Event& event, std::int64_t now) {
    const ProgressionData* progression = _references.progressionConfig->GetData(event.progression_id);
    // Replaces the whole record, so every field not named here, such as the level, the claims and
    // the shown flags, returns to its default.
    Edit() = AdventureEventData{
        .Id = event.id,
        .ProgressionId = event.progression_id,
        .SpecialId = event.id,
        .TotalLevels = progression ? progression->total_levels : 0,
        .StartTimestamp = now,
        .EndTimestamp = now + event.duration,
        .Background = event.background,
        .FloatingItem = event.floating_item,
        .FloatingItems = event.floating_items,
    };
    kAdventuresLog.Info("Adventure {} begins, with {} levels", event.id, Event().TotalLevels);
    // Called only for its side effect: it logs a missing progression as soon as the event begins.
    CurrentProgressionData();
    Save();
}

void AdventuresSystem::ShowMap() {
    // Brings the record up to date first, so the checks below do not rest on the last periodic
    // tick.
    Tick();
    if (!HasEvent())
        return;
    Edit().IsOpened = true;
    Edit().IsNewEventPopupShown = true;
    Save();
    _references.mapState.Activate();
}

bool AdventuresSystem::StartCurrentLevel() {
    Tick();
    if (!HasEvent() || Event().IsCompleted()) {
        kAdventuresLog.Info("No adventure level to play");
        return false;
    }
    const ProgressionData* progression = CurrentProgressionData();
    if (!progression || !gameplay)
        return false;
    return gameplay->StartLevel(Event().Level, *progression);
}

void AdventuresSystem::OnLevelWon(std::string_view progressionId, int level) {
    const AdventureEventData& event = Event();
    // Winning level 3 moves Level to 4, so a second report of 3 is turned away here. The end time
    // is not checked: a level won late still counts until another event replaces the record.
    if (event.IsEmpty() || progressionId != event.ProgressionId || level != event.Level || level > event.TotalLevels) {
        kAdventuresLog.Info("Level {} of \"{}\" is not the next of the current adventure, and is not counted", level,
                            progressionId);
        return;
    }
    Edit().Level = level + 1;
    Edit().MaxReachedLevel = std::max(event.MaxReachedLevel, level);
    Save();
}

bool AdventuresSystem::ClaimNextReward() {
    const ProgressionData* progression = CurrentProgressionData();
    if (!progression || !gameplay)
        return false;
    for (int level = Event().ClaimedRewardsLevel + 1; level <= Event().MaxReachedLevel; ++level) {
        // Levels without a reward are passed over too. With 2 claimed, 5 reached and a reward at
        // 4, the first call stops at 4 and pays; the next moves to 5 and returns false.
        Edit().ClaimedRewardsLevel = level;
        if (const ItemEntryArray* rewards = progression->RewardFor(level)) {
            // Recorded before the payment, so a call made while the rewards are being received
            // starts beyond this level.
            Save();
            gameplay->ReceiveRewards(*rewards);
            return true;
        }
    }
    Save();
    return false;
}

bool AdventuresSystem::ClaimNextSticker() {
    const int level = NextStickerLevel();
    if (level == 0)
        return false;
    Edit().ClaimedStickerLevel = level;
    Save();
    return true;
}

void AdventuresSystem::MarkLevelSeen() {
    Edit().AnimationLevel = Event().MaxReachedLevel;
    // Marks the record as changed without Save, so listeners are not told to refresh.
    _references.currentEvent.SetDirty();
}

void AdventuresSystem::TryShowNewEventPopup() {
    Tick();
    if (!HasEvent() || Event().IsNewEventPopupShown || Event().IsCompleted())
        return;
    // Set before the popup opens, and by ShowMap as well, so a player who has already opened the
    // map is not told of the event again.
    Edit().IsNewEventPopupShown = true;
    Save();
    _references.newEventState.Activate();
}

bool AdventuresSystem::TryShowPostcard() {
    // HasEvent is not asked, so the postcard can still be shown after time runs out, until the
    // next event takes over the record.
    if (!Event().IsCompleted() || Event().IsPostcardInfoShown)
        return false;
    Edit().IsPostcardInfoShown = true;
    // Counts every sticker as claimed, so NextStickerLevel returns 0 from here on.
    Edit().ClaimedStickerLevel = Event().TotalLevels;
    // Events come round again, so a postcard may already be in the collection and must not be
    // added twice.
    if (std::ranges::count(Postcards(), Event().Id) == 0) {
        _references.postcards.Edit().push_back(Event().Id);
        _references.postcards.ForceSerialize();
    }
    Save();
    ShowPostcard(Event().Id);
    return true;
}

void AdventuresSystem::ShowPostcard(std::string eventId) {
    // Set before the screen is activated, so the screen finds the right id when it opens.
    _shownPostcard = std::move(eventId);
    _references.postcardState.Activate();
    OnRefreshed.Invoke();
}

} // namespace zolvane
