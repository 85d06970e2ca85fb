#pragma once

#include "engine/core/Task.h"
#include "framework/events/Events.h"
#include "framework/variables/Variables.h"
#include "shell/rewards/PendingReward.h"

namespace zolvane {

class UIStateBase;

/// Stops at the limits of an `int`.
int MultipliedAmount(int amount, int multiplier);

/// Every chest and gift goes through here, and is granted exactly once wherever the game is killed.
///
/// A reward is saved when it is earned and leaves the save together with its grant. There is one slot, which the
/// reward screen shows. A reward that loses the slot to another is kept aside until it is shown; whatever is left
/// anywhere is granted at the next start.
class RewardsHandler : public Owner {
public:
    static constexpr int kDefaultMultiplier = 2;

    struct References {
        ItemEntryArrayVariable& pendingRewardsVariable;
        StringVariable& pendingRewardsPlacementVariable;
        IntVariable& pendingRewardsViewTypeVariable;
        /// The source of the grant once the slot has been multiplied; empty for its placement.
        StringVariable& pendingRewardsSourceVariable;
        PendingRewardsVariable& displacedRewardsVariable;
        UIStateBase& rewardsState;
        SimpleEvent& onSystemsInitializedEvent;
        ItemEntryArrayEvent& riverRaceRewardsEvent;
    };

    explicit RewardsHandler(const References& references);

    /// Records a newly earned reward and opens nothing. `ShowRewards` with the same type, rewards and placement
    /// presents it later, and does not earn it again.
    void SetRewards(RewardViewType viewType, const ItemEntryArray& rewards, int multiplier, std::string placement,
                    std::string descriptionKey = {});
    /// Opens the reward screen, or does so once it is free. With nothing that can be granted, no screen opens.
    void ShowRewards(RewardViewType viewType, const ItemEntryArray& rewards, int multiplier, std::string placement,
                     std::string descriptionKey = {});
    /// Grants at once, without a screen.
    void ClaimRewards(RewardViewType viewType, const ItemEntryArray& rewards, std::string placement);
    /// Grants what is in the slot.
    void ClaimRewards();
    /// Multiplies what is in the slot, to be granted with another placement as the source. Saved at once, it is
    /// granted so at the next start if the claim that should follow never comes.
    void MultiplyRewards(std::string source);

    // The slot
    RewardViewType GetRewardViewType() const;
    const ItemEntryArray& RewardsArray() const { return _references.pendingRewardsVariable.Value(); }
    const std::string& RewardsPlacement() const { return _references.pendingRewardsPlacementVariable.Value(); }
    int RewardsMultiplier() const { return _rewardsMultiplier; }
    /// Of the screen's header. Empty stands for the placement's own.
    const std::string& RewardsDescriptionKey() const { return _rewardsDescriptionKey; }

    /// Once for each reward, just before its grant, with the placement it was earned under.
    Signal<const std::string&> OnRewardsClaimed;

private:
    Task<> ShowRiverRaceRewards(std::string placement, ItemEntryArray rewards);
    Task<> ShowWhenFree(PendingReward reward, int multiplier, std::string descriptionKey);
    void ClaimEverything();
    void Grant(const PendingReward& reward, int multiplier, const std::string& source);

    bool IsScreenOpen() const;
    PendingReward Slot() const;
    bool IsSlotTaken() const { return !RewardsArray().itemEntries.empty(); }
    void FillSlot(const PendingReward& reward, int multiplier, std::string descriptionKey);
    PendingReward EmptySlot();
    void SetAside(PendingReward reward);
    /// False if it is not there: it has been granted meanwhile.
    bool TakeBack(const PendingReward& reward);

    References _references;
    int _rewardsMultiplier = kDefaultMultiplier;
    std::string _rewardsDescriptionKey;
    /// Recorded by `SetRewards` and not yet shown. Only these can be meant by a later `ShowRewards`: two gifts with
    /// the same content are still two gifts.
    std::vector<PendingReward> _prepared;
};

} // namespace zolvane
