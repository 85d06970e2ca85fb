#pragma once

#include "framework/config/ProgressRewardsConfig.h"

namespace zolvane {

class RewardsHandler;

inline constexpr const char* kProgressRewardsPlacement = "progress_rewards";

/// Counts the won levels in segments, the last level of which earns a chest. Levels count from 0, as a board's do.
class ProgressRewardsHandler {
public:
    using Segment = ProgressRewardsConfig::Reward;

    ProgressRewardsHandler(const ProgressRewardsVariable_Configurable& config, RewardsHandler& rewardsHandler)
        : _progressRewardsConfig(config), _rewardsHandler(rewardsHandler) {}

    const ProgressRewardsConfig& Config() const { return _progressRewardsConfig.Value(); }
    bool IsAvailable(int level) const { return Config().IsAvailable(level); }

    /// Null for a level before the first segment, or when the segments have run out.
    const Segment* GetRewardData(int level) const { return Locate(level).segment; }
    /// Its place in its segment, from 1; 0 without one.
    int GetProgressionLevel(int level) const { return Locate(level).place; }
    bool HasRewards(int level) const;

    /// Records the chest, if that level earns one.
    void PrepareCurrentRewards(int level, std::string placement) const;

private:
    struct Location {
        const Segment* segment = nullptr;
        int place = 0;
    };

    Location Locate(int level) const;

    const ProgressRewardsVariable_Configurable& _progressRewardsConfig;
    RewardsHandler& _rewardsHandler;
};

} // namespace zolvane
