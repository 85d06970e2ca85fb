#pragma once

#include "framework/notifications/LocalNotifSystem.h"
#include "framework/variables/TimerWithOffsetVariable.h"
#include "framework/variables/Variables.h"
#include "gameplay/board/IWisdomChallenge.h"
#include "gameplay/themes/ThemeSources.h"
#include "meta/wisdom/WisdomChallengeAssets.h"
#include "meta/wisdom/WisdomChallengeData.h"

namespace zolvane {

class AnalyticsHandler;
class BoardData;
class BoardManager;
class QuillmoreAutoInitializer;
class RewardsHandler;
class UIStateBase;
struct WisdomFacts;

/// Runs the timed events of twelve pieces each, one after another with a cooldown between them.
///
/// Pointers into the record are for use at once: starting an event moves what they point at.
class WisdomChallengeHandler final : public Owner, public IWisdomChallenge, public IWisdomLooks {
public:
    struct References {
        const IntVariable& playerLevelVariable;
        WisdomChallengeDataVariable& dataVariable;
        TimerWithOffsetVariable& timer;
        const BoolVariable& debugForceNewTileVariable;
        QuillmoreAutoInitializer& quillmoreAutoInitializer;
        StringVariable& collectionInfoIdVariable;
        RewardsHandler& rewardsHandler;
        AnalyticsHandler& analyticsHandler;
        LocalNotifSystem& localNotifSystem;
        BoardManager& boardManager;
        const WisdomChallengeVariable_Configurable& config;
        UIStateBase& mainState;
        UIStateBase& collectionState;
        UIStateBase& startState;
        UIStateBase& endState;
        UIStateBase& infoState;
    };

    explicit WisdomChallengeHandler(const References& references);

    // The record and the settings
    /// Follow a change in place with `Save`.
    WisdomChallengeData& Data() const { return _references.dataVariable.Edit(); }
    void Save() { _references.dataVariable.ForceSerialize(); }
    template <typename Object, typename Member>
    void Subscribe(Object* object, Member member) const {
        _references.dataVariable.Subscribe(object, member);
    }
    template <typename Object, typename Member>
    void Unsubscribe(Object* object, Member member) const {
        _references.dataVariable.Unsubscribe(object, member);
    }
    const WisdomChallengeConfig& GlobalConfig() const { return _references.config.Value(); }
    const WisdomChallengeConfig::EventData* EventConfig() const { return GlobalConfig().GetData(Data().EventId); }
    TimerWithOffsetVariable& Timer() const { return _references.timer; }
    WisdomFacts Facts() const;

    // The state
    bool IsActive() const { return GlobalConfig().enabled; }
    bool HasEvent() const { return !Data().EventId.empty(); }
    bool IsLevelUnlocked() const;
    bool IsRunning() const { return IsActive() && IsLevelUnlocked() && HasEvent() && Data().IsInProgress(); }
    bool CanBePlayed() const;
    std::chrono::hours Duration() const;
    std::chrono::hours Cooldown() const { return std::chrono::hours(GlobalConfig().cooldown_hours); }
    bool TimerExpired() const { return Timer().GetRemainingTime() <= 0s; }
    void CheckState();
    void SetState(FeatureState state);
    /// Ends that event, if it is still the current one, and starts the cooldown.
    void LeaveEvent(const std::string& id);
    void OnGameStarted() override;

    // The events. Each look-up gives null for none.
    std::string GetNextEventId() const;
    bool HasAssets(std::string_view id) const { return GetAssets(id) != nullptr; }
    const WisdomChallengeAssets* GetAssets(std::string_view id) const;
    PlayedChallenge* GetPlayedChallengeData(std::string_view id) const;
    PlayedChallenge* GetPlayedChallengeData() const { return GetPlayedChallengeData(Data().EventId); }
    PlayedChallenge* GetPreviousChallengeData() const { return GetPlayedChallengeData(Data().PreviousEventId); }
    /// The previous one, or the current one from its end until the next is chosen.
    PlayedChallenge* GetEndedChallengeData() const;
    bool IsFirstEvent() const override { return Data().PlayedChallenges.size() == 1; }

    // The pieces
    WisdomPiece* GetTile(int id) const;
    int TotalTilesCollected() const;
    std::optional<TileDataSimplified> GetNextTile() const override;
    /// Credits the piece that the won board carried, and returns it.
    const WisdomPiece* OnGameCompleted();
    void CollectTile(int id);
    void TryClaimRewards();
    /// Presents what `TryClaimRewards` has put by.
    void ShowEventRewards() const;
    bool IsDuplicatesChestDue() const;
    /// The last piece credited has earned the duplicates chest, which has not been presented yet.
    bool IsDuplicatesChestEarned() const { return _isDuplicatesChestEarned; }
    /// Presents the chest that the last piece credited has earned.
    void TryClaimDuplicateRewards();
    Sprite DarkIcon() const override;
    bool IsRarePiece(int piece) const override;
    Sprite NoMovesPicture(int piece) const override;

    // The screens
    UIStateBase& MainState() const { return _references.mainState; }
    UIStateBase& CollectionState() const { return _references.collectionState; }
    UIStateBase& StartState() const { return _references.startState; }
    UIStateBase& EndState() const { return _references.endState; }
    UIStateBase& InfoState() const { return _references.infoState; }
    bool TryShowEndedPopup() override;
    bool TryShowStartedPopup() override;
    void ShowDetailedInfoForCollection(const std::string& id) { _references.collectionInfoIdVariable.SetValue(id); }

    // The texts
    static std::string GetLocalizedTitle(const std::string& id);
    static std::string GetLocalizedDescription(const std::string& id);
    static std::string GetLocalizedShortDescription(const std::string& id);
    std::optional<ManagedLocalNotification> WisdomChallengeStartedNotification() const;

private:
    void Initialize();
    void FinishCompletedEvent();
    void InitializeWisdomChallengeAssets();
    void InitializeNextWisdomChallenge();
    /// The settings still list the current event, and the game has its pictures.
    bool IsEventPlayable() const { return EventConfig() && HasAssets(Data().EventId); }
    bool MovesToNextEvent(FeatureState state) const;
    void BeginEvent();
    void EndEvent();
    void RunTimer(std::chrono::hours span);
    /// A level still in play whose wisdom tiles are already in the stock.
    static bool HoldsMatchedPiece(const BoardData& board);
    void ReplaceWisdomTiles();
    void EarnDuplicatesChest();

    const std::vector<WisdomChallengeAssets> _assets = WisdomChallengeAssets::All();
    References _references;
    bool _isDuplicatesChestEarned = false;
};

} // namespace zolvane
