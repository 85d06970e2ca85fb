/*
 * Moves the saved record through locked, in progress, ended and cooldown, one timed event after
 * another. Timer expiry, a level change and start-up lead to CheckState, which decides whether a
 * move is due. SetState makes the move: it picks the next event if one is needed, stores the
 * state, runs that state's entry step and saves. CheckState does not take an event out of the
 * ended state; LeaveEvent, OnGameStarted and FinishCompletedEvent do. The popups, texts,
 * notification and facts work from the same record.
 */
#include "meta/wisdom/WisdomChallengeHandler.h"

#include "board/model/BoardData.h"
#include "engine/core/Clock.h"
#include "framework/localization/Localize.h"
#include "framework/systems/QuillmoreAutoInitializer.h"
#include "framework/ui/UIState.h"
#include "framework/util/DateTimeExtensions.h"
#include "framework/util/ListExtensions.h"
#include "framework/util/MathExtensions.h"
#include "gameplay/board/BoardManager.h"
#include "shell/analytics/AnalyticsHandler.h"

namespace zolvane {

namespace {

std::int64_t WisdomLocalTimestamp() {
    return DateTimeExtensions::ToTimestamp(Clock::Current().LocalNow());
}

// An empty id gives an empty text instead of a look-up of the bare prefix.
std::string LocalizeForEvent(const char* prefix, const std::string& id) {
    return id.empty() ? "" : Localize(prefix + id);
}

/// The first dot, unless the change would then put a match in the tank that no move has made.
int ChooseReplacementDot(const TileList& tank) {
    int value = 1;
    const auto isThatDot = [&value](const TileData* tile) {
        return tile->Type() == TileType::Dot && tile->Value() == value;
    };
    // With a wisdom tile and dots 1 and 2 in the tank the result is 3. With no wisdom tile there
    // it is 1, whatever dots the tank holds.
    if (std::ranges::any_of(tank, &TileData::IsWisdomChallenge))
        while (std::ranges::any_of(tank, isThatDot))
            ++value;
    return value;
}

} // namespace

WisdomChallengeHandler::WisdomChallengeHandler(const References& references) : _references(references) {
    references.timer.OnExpired.Subscribe(this, &WisdomChallengeHandler::CheckState);
    references.playerLevelVariable.Subscribe(this, &WisdomChallengeHandler::CheckState);
    references.quillmoreAutoInitializer.MainInitHandled.Subscribe(this, &WisdomChallengeHandler::Initialize);
    // A record that is loaded again comes without its pictures.
    Subscribe(this, &WisdomChallengeHandler::InitializeWisdomChallengeAssets);
}

void WisdomChallengeHandler::Initialize() {
    const auto isTimed = [this] { return Data().IsInProgress() || Data().IsInCooldown(); };
    Timer().Stop();
    if (isTimed() && !TimerExpired())
        Timer().Start();
    CheckState();
    // Comes after CheckState, which may just have ended an event with all its pieces found; this
    // then takes it on to the cooldown.
    FinishCompletedEvent();
    InitializeWisdomChallengeAssets();
    if (isTimed() && Timer().Expired())
        Timer().Start();
    _references.localNotifSystem.AddManagedNotification(*this, [this] { return WisdomChallengeStartedNotification(); });
}

// The win that completes an event leaves it ended until the collection screen celebrates it and moves on. Cut short
// there, the app comes back to a finished scroll that would pass for one that ran out of time; its rewards were saved
// with the last piece and are granted at this start, so what is left of the completion is the move to the cooldown.
void WisdomChallengeHandler::FinishCompletedEvent() {
    const PlayedChallenge* challenge = GetPlayedChallengeData();
    if (Data().IsEnded() && challenge && challenge->IsCompleted())
        SetState(FeatureState::Cooldown);
}

bool WisdomChallengeHandler::IsLevelUnlocked() const {
    // Passes one below the setting: with unlock_level 10, a level value of 9 is enough.
    return _references.playerLevelVariable.Value() >= std::int64_t{GlobalConfig().unlock_level} - 1;
}

// GetNextTile relies on this check before it dereferences the record and draws a piece.
bool WisdomChallengeHandler::CanBePlayed() const {
    const PlayedChallenge* challenge = GetPlayedChallengeData();
    return IsRunning() && challenge && challenge->HasAnyTileToCollect();
}

std::chrono::hours WisdomChallengeHandler::Duration() const {
    return std::chrono::hours(EventConfig() ? EventConfig()->duration_hours : 0);
}

void WisdomChallengeHandler::CheckState() {
    if (!IsActive() || !_references.quillmoreAutoInitializer.MainSystemsInitialized())
        return;
    const WisdomChallengeData& data = Data();
    const PlayedChallenge* challenge = GetPlayedChallengeData();
    // An event that can no longer be played is tested before the expiry, so it is replaced by the
    // next one and does not pass through Ended. Asking for InProgress again is what makes SetState
    // choose that replacement.
    if ((data.IsLocked() && IsLevelUnlocked()) || (data.IsInProgress() && !IsEventPlayable()) ||
        (data.IsInCooldown() && Timer().Expired()))
        SetState(FeatureState::InProgress);
    else if (data.IsInProgress() && (Timer().Expired() || (challenge && challenge->IsCompleted())))
        SetState(FeatureState::Ended);
}

void WisdomChallengeHandler::SetState(FeatureState state) {
    // Must be asked before the new state is stored, because the answer depends on the state being
    // left.
    if (MovesToNextEvent(state))
        InitializeNextWisdomChallenge();
    // With no event to go on with, the requested state becomes Locked. After the last event, for
    // instance, a move to Cooldown finds an empty id and ends here.
    Data().State = HasEvent() ? state : FeatureState::Locked;

    switch (Data().State) {
    case FeatureState::Locked:
        Timer().Stop();
        break;
    case FeatureState::InProgress:
        BeginEvent();
        break;
    case FeatureState::Ended:
        EndEvent();
        break;
    case FeatureState::Cooldown:
        // With no cooldown there is no timer to wait for, so CheckState is asked at once. It may
        // call SetState again and begin the event; nothing after the switch touches the state, so
        // that result stands.
        if (Cooldown() != 0h)
            RunTimer(Cooldown());
        else
            CheckState();
        break;
    }
    Save();
}

bool WisdomChallengeHandler::MovesToNextEvent(FeatureState state) const {
    if (Data().IsLocked())
        return state != FeatureState::Locked;
    // The id changes when the cooldown begins, not when it runs out. Throughout the cooldown
    // EventId is the event to come and PreviousEventId the one that ended, and the later move to
    // InProgress keeps the id if it is still playable.
    if (Data().IsEnded() && state == FeatureState::Cooldown)
        return true;
    // An event can leave the settings while it runs, and also while it waits for the cooldown.
    return (Data().IsInProgress() || state == FeatureState::InProgress) && !IsEventPlayable();
}

void WisdomChallengeHandler::BeginEvent() {
    // The settings can be dereferenced here: SetState has already replaced an unplayable event, or
    // gone to Locked for want of another.
    Data().StartChallenge(*EventConfig()).StartTime = WisdomLocalTimestamp();
    _references.analyticsHandler.SendWisdomChallengeStartedEvent();
    RunTimer(Duration());
}

void WisdomChallengeHandler::EndEvent() {
    if (PlayedChallenge* challenge = GetPlayedChallengeData()) {
        // A set EndTime is what makes the record count as ended, and TryShowEndedPopup looks for
        // it.
        challenge->EndTime = WisdomLocalTimestamp();
        _references.analyticsHandler.SendWisdomChallengeEndedEvent();
    }
    Timer().Stop();
}

void WisdomChallengeHandler::RunTimer(std::chrono::hours span) {
    // The span is measured on the timer's own clock, not on the local clock that stamps the
    // record. A span of 48 hours puts the end 172800 seconds after the start.
    const std::int64_t now = DateTimeExtensions::ToTimestamp(Timer().Now());
    Timer().SetStartAndEndTime(now, now + std::chrono::seconds(span).count());
}

void WisdomChallengeHandler::LeaveEvent(const std::string& id) {
    // Two steps in one call: a running event is first ended, which stamps its EndTime, and then
    // moved to the cooldown, which chooses the next one. The id is compared again because SetState
    // can change the current event. A repeated call with an old id does nothing.
    if (Data().EventId == id && Data().IsInProgress())
        SetState(FeatureState::Ended);
    if (Data().EventId == id && Data().IsEnded())
        SetState(FeatureState::Cooldown);
}

void WisdomChallengeHandler::OnGameStarted() {
    // A progression board whose piece was matched before the end is credited to the ended event when it is won, so
    // the next event waits until that board is done, as it would had the level never been left. Daily and adventure
    // games started meanwhile wait too: moving on would leave that piece no event to be credited to.
    if (!Data().IsEnded() || HoldsMatchedPiece(_references.boardManager.ProgressionBoardData()))
        return;
    SetState(FeatureState::Cooldown);
    // With no cooldown the next event may already be running. Its tiles can then stay on the
    // board, since a win credits them to whichever event is current.
    if (!Data().IsInProgress())
        ReplaceWisdomTiles();
}

bool WisdomChallengeHandler::HoldsMatchedPiece(const BoardData& board) {
    return board.GameStarted && !board.GameFinished() && board.WisdomChallengeTile();
}

void WisdomChallengeHandler::ReplaceWisdomTiles() {
    // Tiles that reached the stock keep their piece: they are what the win credits.
    const auto isLeftInPlay = [](const TileData* tile) { return tile->IsWisdomChallenge() && !tile->IsInStock(); };
    const BoardData& board = _references.boardManager.GetBoardData();
    if (std::ranges::none_of(board.Tiles(), isLeftInPlay))
        return;
    // Chosen before the loop, because the choice depends on wisdom tiles still being in the tank.
    // One value serves for all the replaced tiles, so they stay equal to each other.
    const int dot = ChooseReplacementDot(board.TankTiles());
    for (TileData* tile : board.Tiles())
        if (isLeftInPlay(tile))
            tile->Initialize(TileType::Dot, dot);
    _references.boardManager.SaveBoard();
}

// Follows the order of the settings and passes over events without pictures or with a record, so a
// played event does not come round again. If the first is played and the second has no pictures,
// the third is next. Empty when none is left.
std::string WisdomChallengeHandler::GetNextEventId() const {
    for (const WisdomChallengeConfig::EventData& event : GlobalConfig().events)
        if (HasAssets(event.id) && !GetPlayedChallengeData(event.id))
            return event.id;
    return {};
}

const WisdomChallengeAssets* WisdomChallengeHandler::GetAssets(std::string_view id) const {
    return ListExtensions::FindBy(_assets, &WisdomChallengeAssets::Id, id);
}

void WisdomChallengeHandler::InitializeWisdomChallengeAssets() {
    // Without a match the old pointer is kept, so after the last event its pictures still serve
    // tiles left on a board.
    if (const WisdomChallengeAssets* assets = GetAssets(Data().EventId))
        Data().Assets = assets;
}

void WisdomChallengeHandler::InitializeNextWisdomChallenge() {
    Data().PreviousEventId = std::exchange(Data().EventId, GetNextEventId());
    InitializeWisdomChallengeAssets();
}

PlayedChallenge* WisdomChallengeHandler::GetPlayedChallengeData(std::string_view id) const {
    std::vector<PlayedChallenge>& played = Data().PlayedChallenges;
    const auto found = std::ranges::find(played, id, &PlayedChallenge::id);
    return found == played.end() ? nullptr : &*found;
}

PlayedChallenge* WisdomChallengeHandler::GetEndedChallengeData() const {
    return Data().IsEnded() ? GetPlayedChallengeData() : GetPreviousChallengeData();
}

bool WisdomChallengeHandler::TryShowEndedPopup() {
    for (PlayedChallenge& challenge : Data().PlayedChallenges) {
        // The order of the tests matters: an event still running keeps its flag unset for later. A
        // completed event is marked too but gets no popup, so one call can pass over it and show
        // the popup of a later event that ran out.
        if (!challenge.IsEnded() || std::exchange(challenge.EndPopupShown, true))
            continue;
        // Saved before the popup opens, so that closing the app while it is up does not bring it
        // back.
        Save();
        if (!challenge.IsCompleted()) {
            EndState().Activate();
            return true;
        }
    }
    return false;
}

bool WisdomChallengeHandler::TryShowStartedPopup() {
    PlayedChallenge* challenge = GetPlayedChallengeData();
    // The flag is set last, only once the event is running and has a record.
    if (!Data().IsInProgress() || !challenge || std::exchange(challenge->StartPopupShown, true))
        return false;
    Save();
    StartState().Activate();
    return true;
}

std::string WisdomChallengeHandler::GetLocalizedTitle(const std::string& id) {
    return LocalizeForEvent("wisdom_challenge_name_", id);
}

std::string WisdomChallengeHandler::GetLocalizedDescription(const std::string& id) {
    return LocalizeForEvent("wisdom_challenge_long_description_", id);
}

std::string WisdomChallengeHandler::GetLocalizedShortDescription(const std::string& id) {
    return LocalizeForEvent("wisdom_challenge_short_description_", id);
}

std::optional<ManagedLocalNotification> WisdomChallengeHandler::WisdomChallengeStartedNotification() const {
    const bool isWaiting = Data().IsInCooldown();
    const std::string upcoming = isWaiting ? Data().EventId : GetNextEventId();
    if (!HasEvent() || upcoming.empty())
        return std::nullopt;
    // During a cooldown the timer already runs to the next start. During an event the cooldown is
    // added: 5 hours left and a cooldown of 24 give 29 hours, or 104400 seconds.
    const std::chrono::seconds delay = Timer().GetRemainingTime() + (isWaiting ? 0h : Cooldown());
    const std::string name = GetLocalizedTitle(upcoming);
    return ManagedLocalNotification{.title = Localize("notification_wisdom_challenge_started_title", {name}),
                                    .message = Localize("notification_wisdom_challenge_started_message", {name}),
                                    .delay = SaturateToInt(delay.count())};
}

WisdomFacts WisdomChallengeHandler::Facts() const {
    WisdomFacts facts{.eventId = Data().EventId};
    // Without a record only the event id is filled in. The weights keep the order of the tiles.
    if (const PlayedChallenge* challenge = GetPlayedChallengeData()) {
        facts.piecesCollected = challenge->TotalFound();
        facts.duplicates = challenge->duplicates;
        for (const WisdomPiece& piece : challenge->tiles)
            facts.pieceWeights.push_back(piece.Weight);
        facts.duration = std::chrono::floor<std::chrono::seconds>(DateTimeExtensions::ToDateTime(challenge->EndTime) -
                                                                  DateTimeExtensions::ToDateTime(challenge->StartTime));
    }
    return facts;
}

} // namespace zolvane
