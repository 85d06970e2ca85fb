/*
 * Holds earned rewards until they are granted. One reward sits in the slot, a set of variables
 * that the reward screen draws on, and the others wait in the displaced list. SetRewards records a
 * reward ahead of its screen. ShowRewards passes it through the list into the slot once the screen
 * is free, and ClaimRewards empties the slot and grants it. When the systems are initialized,
 * ClaimEverything grants whatever the list and the slot still hold.
 */
#include "shell/rewards/RewardsHandler.h"

#include "engine/core/Log.h"
#include "engine/core/Waits.h"
#include "framework/items/Resource.h"
#include "framework/ui/UISystem.h"

#include <algorithm>
#include <limits>

namespace zolvane {
namespace {

constexpr Logger kRewardsLog{"Rewards"};

bool RemoveOneReward(std::vector<PendingReward>& list, const PendingReward& reward) {
    // Takes out the first match only, since two equal rewards are two separate claims.
    const auto found = std::ranges::find(list, reward);
    if (found == list.end())
        return false;
    list.erase(found);
    return true;
}

void ReportUnknownItem(const ItemEntry& entry, const std::string& placement) {
    kRewardsLog.Error("The reward of \"{}\" holds \"{}\", which cannot be granted", placement, entry.item);
}

/// Reports the entries of a reward that is dropped for holding nothing of use.
bool IsWorthKeeping(const PendingReward& reward) {
    // One item that can be granted is enough to keep the whole reward. Grant reports the unknown
    // ones beside it.
    if (std::ranges::any_of(reward.rewards.itemEntries, &ItemEntry::GetResource))
        return true;
    for (const ItemEntry& entry : reward.rewards.itemEntries)
        ReportUnknownItem(entry, reward.placement);
    return false;
}

} // namespace

int MultipliedAmount(int amount, int multiplier) {
    using Limits = std::numeric_limits<int>;
    // The product is made in 64 bits: 2,000,000,000 times 2 would overflow a 32-bit int, and is
    // cut to 2,147,483,647 instead.
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{amount} * multiplier, Limits::min(), Limits::max()));
}

RewardsHandler::RewardsHandler(const References& references) : _references(references) {
    references.onSystemsInitializedEvent.Subscribe(this, &RewardsHandler::ClaimEverything);
    references.riverRaceRewardsEvent.Subscribe(this, &RewardsHandler::ShowRiverRaceRewards);
}

void RewardsHandler::SetRewards(RewardViewType viewType, const ItemEntryArray& rewards, int multiplier,
                                std::string placement, std::string descriptionKey) {
    const PendingReward reward{viewType, rewards, std::move(placement)};
    if (!IsWorthKeeping(reward))
        return;
    // Remembers that this reward is already recorded, so that ShowRewards does not add it a second
    // time.
    _prepared.push_back(reward);
    // An open screen must grant what it shows.
    if (IsScreenOpen())
        SetAside(reward);
    else
        FillSlot(reward, multiplier, std::move(descriptionKey));
}

void RewardsHandler::ShowRewards(RewardViewType viewType, const ItemEntryArray& rewards, int multiplier,
                                 std::string placement, std::string descriptionKey) {
    const PendingReward reward{viewType, rewards, std::move(placement)};
    if (!IsWorthKeeping(reward))
        return;
    // Whichever branch is taken, the reward should be in the list before the wait begins. A new
    // one is added, and a prepared one is moved there from the slot. While the screen is open the
    // slot belongs to what is shown, even if that is equal, and the prepared one was set aside by
    // SetRewards.
    if (!RemoveOneReward(_prepared, reward))
        SetAside(reward);
    else if (Slot() == reward && !IsScreenOpen())
        SetAside(EmptySlot());
    ShowWhenFree(reward, multiplier, std::move(descriptionKey));
}

// The race has marked its prize as paid, so the prize is saved now and not with the screen, a frame later.
Task<> RewardsHandler::ShowRiverRaceRewards(std::string placement, ItemEntryArray rewards) {
    const PendingReward reward{RewardViewType::RiverRace, std::move(rewards), std::move(placement)};
    if (!IsWorthKeeping(reward))
        co_return;
    SetAside(reward);
    co_await NextFrame();
    ShowWhenFree(reward, kDefaultMultiplier, {});
}

/// For a reward that has been set aside.
Task<> RewardsHandler::ShowWhenFree(PendingReward reward, int multiplier, std::string descriptionKey) {
    co_await Until([this] { return !IsScreenOpen(); });
    // ClaimEverything may have granted the reward during the wait. It is then no longer in the
    // list, and showing it would grant it twice.
    if (!TakeBack(reward))
        co_return;
    // The slot is filled before the screen is activated, so that the screen opens on this reward.
    FillSlot(reward, multiplier, std::move(descriptionKey));
    _references.rewardsState.Activate();
}

void RewardsHandler::ClaimRewards(RewardViewType viewType, const ItemEntryArray& rewards, std::string placement) {
    // Grants at once, without touching the slot or the list.
    Grant({viewType, rewards, placement}, 1, placement);
}

void RewardsHandler::ClaimRewards() {
    if (!IsSlotTaken())
        return;
    // Read first, because EmptySlot clears it.
    const std::string multipliedSource = _references.pendingRewardsSourceVariable.Value();
    const PendingReward reward = EmptySlot();
    if (multipliedSource.empty()) {
        Grant(reward, 1, reward.placement);
        return;
    }
    // Written after EmptySlot has copied the original placement, which Grant still reports to its
    // listeners. Only the awards carry the new source.
    _references.pendingRewardsPlacementVariable.SetValue(multipliedSource);
    // The multiplier is 1 because MultiplyRewards has already changed the amounts in the slot.
    Grant(reward, 1, multipliedSource);
}

void RewardsHandler::MultiplyRewards(std::string source) {
    // A source that is not empty marks the slot as multiplied, so a second call changes nothing.
    // The source passed in must therefore not be empty.
    if (!IsSlotTaken() || !_references.pendingRewardsSourceVariable.Value().empty())
        return;
    ItemEntryArray multiplied = RewardsArray();
    // A multiplier below 1 counts as 1: an amount of 50 becomes 150 at 3 and stays 50 at 0.
    for (ItemEntry& entry : multiplied.itemEntries)
        entry.amount = MultipliedAmount(entry.amount, std::max(_rewardsMultiplier, 1));
    _references.pendingRewardsVariable.SetValue(std::move(multiplied));
    _references.pendingRewardsSourceVariable.SetValue(std::move(source));
}

void RewardsHandler::ClaimEverything() {
    // Copied and cleared before the first grant, so that a reward set aside by a listener
    // meanwhile is not wiped out.
    const std::vector<PendingReward> displaced = _references.displacedRewardsVariable.Value();
    if (!displaced.empty())
        _references.displacedRewardsVariable.SetValue({});
    for (const PendingReward& reward : displaced)
        Grant(reward, 1, reward.placement);
    ClaimRewards();
}

void RewardsHandler::Grant(const PendingReward& reward, int multiplier, const std::string& source) {
    // Listeners are told before the items are awarded.
    OnRewardsClaimed.Invoke(reward.placement);
    // An unknown item is reported and skipped, and the others are still awarded.
    for (const ItemEntry& entry : reward.rewards.itemEntries) {
        if (Resource* resource = entry.GetResource())
            resource->Award(MultipliedAmount(entry.amount, multiplier), source);
        else
            ReportUnknownItem(entry, reward.placement);
    }
}

RewardViewType RewardsHandler::GetRewardViewType() const {
    return static_cast<RewardViewType>(_references.pendingRewardsViewTypeVariable.Value());
}

bool RewardsHandler::IsScreenOpen() const {
    const UIStateBase& state = _references.rewardsState;
    const UIStateBase* current = state.GetSystem().CurrentState();
    // A passive popup on top does not free the screen: it counts as open as long as its state is
    // still in the system beneath.
    return state.IsCurrent() || (current && current->IsPassivePopup() && state.GetSystem().ContainsState(state));
}

PendingReward RewardsHandler::Slot() const {
    return {GetRewardViewType(), RewardsArray(), RewardsPlacement()};
}

void RewardsHandler::FillSlot(const PendingReward& reward, int multiplier, std::string descriptionKey) {
    // The reward already there is not lost. After two calls of SetRewards in a row, the first
    // reward is in the list and the second in the slot.
    if (IsSlotTaken())
        SetAside(Slot());
    _references.pendingRewardsPlacementVariable.SetValue(reward.placement);
    _references.pendingRewardsVariable.SetValue(reward.rewards);
    _references.pendingRewardsViewTypeVariable.SetValue(static_cast<int>(reward.viewType));
    // Without this, the new reward would pass for one that has already been multiplied.
    _references.pendingRewardsSourceVariable.SetValue({});
    _rewardsDescriptionKey = std::move(descriptionKey);
    _rewardsMultiplier = multiplier;
}

PendingReward RewardsHandler::EmptySlot() {
    // Copied before the clearing below. The placement and the view type stay in their variables.
    PendingReward reward = Slot();
    _references.pendingRewardsVariable.SetValue({});
    _references.pendingRewardsSourceVariable.SetValue({});
    return reward;
}

void RewardsHandler::SetAside(PendingReward reward) {
    std::vector<PendingReward> displaced = _references.displacedRewardsVariable.Value();
    // Equal rewards are not merged; each keeps its own entry.
    displaced.push_back(std::move(reward));
    _references.displacedRewardsVariable.SetValue(std::move(displaced));
}

bool RewardsHandler::TakeBack(const PendingReward& reward) {
    std::vector<PendingReward> displaced = _references.displacedRewardsVariable.Value();
    // False means that the reward has been granted or taken already, and the stored list is left
    // as it is.
    if (!RemoveOneReward(displaced, reward))
        return false;
    _references.displacedRewardsVariable.SetValue(std::move(displaced));
    return true;
}

} // namespace zolvane
