#pragma once

#include "framework/analytics/Parameter.h"
#include "framework/config/AdventuresProgressionConfig.h"

namespace zolvane {

/// What the adventures need of the game, which alone knows how to play a level.
class IAdventuresGameplay {
public:
    virtual ~IAdventuresGameplay() = default;

    /// Starts or resumes the level. False, with the reason logged, when it has nothing to play.
    virtual bool StartLevel(int level, const AdventuresProgressionConfig::ProgressionData& progressionData) = 0;
    virtual void ReceiveRewards(const ItemEntryArray& rewards) = 0;
    virtual bool IsAdventureGameInProgress() const = 0;
    virtual Parameters AdventureLevelStartParameters() const = 0;
    virtual Parameters AdventureLevelRestartParameters() const = 0;
    virtual Parameters AdventureLevelEndParameters() const = 0;
};

} // namespace zolvane
