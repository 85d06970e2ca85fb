/*
 * Collects the chest of each expansion completed during an upgrade and shows them together when
 * the upgrade ends. OnExpansionCompleted may run several times before Open, which empties the list
 * and so leaves nothing over for the next upgrade.
 */
#include "meta/grove/screen/GroveChests.h"

#include "meta/grove/HarmonyGroveHandler.h"
#include "shell/analytics/AnalyticsHandler.h"
#include "shell/rewards/RewardsHandler.h"

#include <utility>

namespace zolvane {

GroveChests::GroveChests(const HarmonyGroveHandler& harmonyGroveHandler, RewardsHandler& rewardsHandler,
                         AnalyticsHandler& analyticsHandler)
    : _harmonyGroveHandler(harmonyGroveHandler), _rewardsHandler(rewardsHandler), _analyticsHandler(analyticsHandler) {}

void GroveChests::OnExpansionCompleted() {
    _expansionChests.push_back(_harmonyGroveHandler.GetCompletedExpansionRewards());
    _rewardsHandler.SetRewards(RewardViewType::GiftBox, _expansionChests.back(), RewardsHandler::kDefaultMultiplier,
                               HarmonyGroveHandler::RewardsPlacement);
}

void GroveChests::Open() {
    // Taking the list out also clears it. If no expansion was completed, the upgrade's own rewards
    // fill in, so at least one chest is shown.
    std::vector<ItemEntryArray> chests = std::exchange(_expansionChests, {});
    if (chests.empty())
        chests.push_back(_harmonyGroveHandler.GetUpgradeRewards());
    _analyticsHandler.SendFtueEvent("show_harmony_reward");

    const bool explains =
        _harmonyGroveHandler.FlowConfig().enable_hg_tutorial && _harmonyGroveHandler.Data().TotalRewardsClaimed == 0;
    // The exchange in the loop hands the key to the first chest and leaves it empty for the rest:
    // of two chests, the first explains and the second does not.
    std::string descriptionKey = explains ? "harmony_grove_tutorial" : "";
    for (const ItemEntryArray& chest : chests)
        _rewardsHandler.ShowRewards(RewardViewType::GiftBox, chest, RewardsHandler::kDefaultMultiplier,
                                    HarmonyGroveHandler::RewardsPlacement, std::exchange(descriptionKey, {}));

    _analyticsHandler.SendHarmonyGroveActionEvent("reward_shown");
    _analyticsHandler.SendSummitryMilestone("harmony_chest");
}

} // namespace zolvane
