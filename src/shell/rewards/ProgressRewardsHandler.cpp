/*
 * Turns a level into a segment and a place in it, and records a chest when that place is the
 * segment's last. Onboarding segments are walked once, and the later ones repeat in a cycle. Each
 * answer is computed from the configuration, with no progress stored here.
 */
#include "shell/rewards/ProgressRewardsHandler.h"

#include "shell/rewards/RewardsHandler.h"

namespace zolvane {
namespace {

std::int64_t LevelsIn(const std::vector<ProgressRewardsHandler::Segment>& segments) {
    // Negative lengths count as 0, as they do in the walk in Locate.
    std::int64_t total = 0;
    for (const auto& segment : segments)
        total += std::max(segment.levels, 0);
    return total;
}

} // namespace

bool ProgressRewardsHandler::HasRewards(int level) const {
    const Location location = Locate(level);
    return location.segment && location.place == location.segment->levels;
}

void ProgressRewardsHandler::PrepareCurrentRewards(int level, std::string placement) const {
    if (!HasRewards(level))
        return;
    const Segment& segment = *GetRewardData(level);
    _rewardsHandler.SetRewards(RewardViewType::LevelChest, segment.rewards, segment.ad_reward_multiplier,
                               std::move(placement));
}

ProgressRewardsHandler::Location ProgressRewardsHandler::Locate(int level) const {
    const ProgressRewardsConfig& config = Config();
    // The level just before the unlock level has index 0: with an unlock at 5, level 4 gives 0 and
    // level 3 gives -1, which has no segment.
    std::int64_t index = std::int64_t{level} - config.UnlockLevel() + 1;
    if (index < 0)
        return {};

    const std::int64_t onboardingLevels = LevelsIn(config.onboarding);
    const bool isOnboarding = index < onboardingLevels;
    // With 7 onboarding levels and a cycle of 5, index 14 becomes (14 - 7) % 5 = 2. The check on
    // the cycle avoids a division by zero.
    if (const std::int64_t cycle = LevelsIn(config.after_onboarding); !isOnboarding && cycle > 0)
        index = (index - onboardingLevels) % cycle;

    for (const Segment& segment : isOnboarding ? config.onboarding : config.after_onboarding) {
        // With segments of 3 and 4 levels, index 5 passes the first, becomes 2 and lands on place
        // 3 of the second.
        if (index < segment.levels)
            return {&segment, static_cast<int>(index) + 1};
        index -= std::max(segment.levels, 0);
    }
    // Reached only when the onboarding is over and the later segments hold no levels.
    return {};
}

} // namespace zolvane
