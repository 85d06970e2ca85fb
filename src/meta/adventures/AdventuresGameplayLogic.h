/*
 * Declares the class through which the adventures system, the level source and the look source
 * reach actual gameplay, one object behind three interfaces. It keeps only references to systems
 * created elsewhere, and each call reads their current state. Starting a level relies on the
 * lookup and parameter methods, which are public and can also be used on their own.
 */
#pragma once

#include "board/levels/IAdventureLevels.h"
#include "board/model/GameStartParameters.h"
#include "framework/adventures/IAdventuresGameplay.h"
#include "framework/config/LevelsProgressionVariationsData.h"
#include "gameplay/themes/ThemeSources.h"

#include <optional>

namespace zolvane {

class AdventuresSystem;
class BoardManager;
class GameplayManager;
class HapticSystem;
class LevelsReader;
class RewardsHandler;

/// How the game plays the levels of an adventure, for the adventures system. It holds no state of its own.
class AdventuresGameplayLogic final : public IAdventuresGameplay, public IAdventureLevels, public IAdventureLooks {
public:
    // The members are references, so every system must exist before this object is built and must
    // outlive it.
    struct References {
        AdventuresSystem& adventuresSystem;
        BoardManager& boardManager;
        RewardsHandler& rewardsHandler;
        const HapticSystem& hapticSystem;
        GameplayManager& gameplayManager;
        const LevelsReader& levelsReader;
        // Refers to the configurable itself, not to its value, so a lookup sees what it holds at
        // that moment.
        const LevelsProgressionVariationsVariable_Configurable& adventureLevelsProgressionConfig;
    };

    explicit AdventuresGameplayLogic(const References& references) : _references(references) {}

    bool StartLevel(int level, const AdventuresProgressionConfig::ProgressionData& progressionData) override;
    void ReceiveRewards(const ItemEntryArray& rewards) override;
    bool IsAdventureGameInProgress() const override;
    // Adventures add nothing of their own to the start, restart and end parameters, hence three
    // empty sets.
    Parameters AdventureLevelStartParameters() const override { return {}; }
    Parameters AdventureLevelRestartParameters() const override { return {}; }
    Parameters AdventureLevelEndParameters() const override { return {}; }

    // The pointer is not owned by the caller and may be null, so it must be checked before use.
    const LevelsProgressionData::ProgressionData* GetProgressionData(std::string_view progressionId,
                                                                     int level) const override;
    /// None, with the reason logged, when the entry names neither a level nor a bucket with a line.
    std::optional<GameStartParameters> GetNewGameParameters(std::string id, int level, std::string source,
                                                            const LevelsProgressionData::ProgressionData& entry,
                                                            const std::string& progressionId) const;
    bool HasUnclaimedRewards() const;

    Sprite FloatingItem() const override;
    std::string CollectionName() const override;

private:
    // The struct is copied, but the copy refers to the same systems. Its reference members also
    // make this class impossible to assign.
    References _references;
};

} // namespace zolvane
