#pragma once

#include "framework/config/HarmonyGroveConfig.h"
#include "framework/config/HarmonyGroveFlowConfig.h"
#include "framework/events/Events.h"
#include "framework/variables/Variables.h"
#include "meta/grove/GroveTextures.h"
#include "meta/grove/HarmonyGroveData.h"
#include "meta/grove/map/GroveProgress.h"

#include <map>

namespace zolvane {

class AnalyticsHandler;
class BoardManager;
class UIStateBase;

/// The garden's rules: won levels fill a stock of tiles, and spending them builds one expansion after another.
class HarmonyGroveHandler final : public Owner, public GroveProgress {
public:
    using Expansion = HarmonyGroveConfig::Expansion;

    static constexpr const char* RewardsPlacement = "harmony_grove_rewards";

    struct References {
        /// The ids of what the map can show.
        std::map<int, std::vector<std::string>> expansionsByArea;
        AnalyticsHandler& analyticsHandler;
        SimpleEvent& onMainInitializedEvent;
        const BoardManager& boardManager;
        HarmonyGroveDataVariable& harmonyGroveDataVariable;
        const IntVariable& playerLevelVariable;
        const BoolVariable& debugFillTilesVariable;
        UIStateBase& mainState;
        const HarmonyGroveVariable_Configurable& harmonyGroveConfig;
        const HarmonyGroveFlowVariable_Configurable& harmonyGroveFlowConfig;
    };

    explicit HarmonyGroveHandler(References references);

    UIStateBase& MainState() const { return _references.mainState; }
    const HarmonyGroveConfig& GlobalConfig() const { return _references.harmonyGroveConfig.Value(); }
    const HarmonyGroveFlowConfig& FlowConfig() const { return _references.harmonyGroveFlowConfig.Value(); }
    const HarmonyGroveData& Data() const { return _references.harmonyGroveDataVariable.Value(); }

    // What is open to the player

    bool IsActive() const { return GlobalConfig().enabled; }
    bool IsLevelUnlocked() const { return HasReached(GlobalConfig().unlock_level); }
    bool IsLevelIconUnlocked() const { return HasReached(GlobalConfig().unlock_level_icon); }
    bool IsLevelRewardsUpgradeUnlocked() const { return HasReached(GlobalConfig().rewards_upgrade_unlock_level); }
    bool IsUnlockedForAdventures() const { return GlobalConfig().enabled_adventures && IsLevelIconUnlocked(); }
    bool CanPlay() const { return IsActive() && IsLevelUnlocked() && HasUncompletedExpansion(); }
    /// Whether the player is on the level of that number, counted from 1, or beyond it.
    bool HasReached(int levelNumber) const;

    // Expansions. The pointers are good until the configuration changes.

    /// Those of the configuration that are on the map, in the order in which they are built.
    std::vector<const Expansion*> AvailableExpansions() const;
    bool HasUncompletedExpansion() const;
    /// Null unless `CanPlay`.
    const Expansion* CurrentExpansion() const;
    /// The last one completed, or null.
    const Expansion* PreviousExpansion() const;
    bool IsCurrentExpansion(const std::string& id) const override;
    float UnlockValue(const std::string& id) const override;
    /// Of the current expansion, rounded up but never to 100. With no current one it is 100.
    int CompletionPercent() const;

    /// 0 for an id that no area lists.
    int GetExpansionArea(const std::string& id) const override;
    bool IsAreaUnlocked(int area) const override;
    bool IsFirstExpansionInArea(const std::string& id) const override;

    Task<ExpansionTexture> LoadExpansion(std::string textureId) override;

    // Tiles

    int TilesCount() const { return Data().PlayerTiles; }
    /// Below 0 if the price was lowered under what is already spent. 0 with no current expansion.
    int TilesToCompleteCurrentExpansion() const;
    /// At least 1.
    int TilesRequiredForUpgrade() const;
    bool HasEnoughTilesForUpgrade() const { return TilesCount() >= TilesRequiredForUpgrade(); }
    /// The player has spending to do before going on. It never holds with nothing to spend.
    bool IsUpgradeDue() const;
    /// By the last `AddTiles`.
    int AddedTilesCount() const { return _addedTilesCount; }

    /// What a level has earned. It is dropped unless `CanPlay`.
    void AddTiles(int count);
    void SetPlayerTiles(int amount);
    void AddPlayerTiles(int amount);
    /// As many of them as the stock holds and the current expansion, if there is one, can take.
    void SpendTiles(int count);

    // Chests. An empty one is none.

    ItemEntryArray GetUpgradeRewards() const;
    ItemEntryArray GetCompletedExpansionRewards() const;
    void OnRewardsClaimed();

    // The screen

    /// It leads back to the adventure if the last board was one.
    void ShowHarmonyGrove(bool allowBackButton);
    void ShowHarmonyGrove(bool allowBackButton, bool backToAdventureMode);
    bool AllowBackButton() const { return _allowBackButton; }
    bool BackToAdventureMode() const { return _backToAdventureMode; }

    /// Makes the expansion of that number, counted from 1, the current one.
    void Debug_SetCompletedExpansionsCount(int count);

    Signal<> OnPlayerTilesChangedEvent;

private:
    void Initialize();
    void ReportConfigFaults() const;
    const Expansion* ExpansionAt(std::size_t index) const;
    void CompleteExpansion(const std::string& id);
    HarmonyGroveData& EditData() { return _references.harmonyGroveDataVariable.Edit(); }
    void Save() { _references.harmonyGroveDataVariable.ForceSerialize(); }

    References _references;
    GroveTextures _textures;
    int _addedTilesCount = 0;
    bool _allowBackButton = false;
    bool _backToAdventureMode = false;
};

/// The key of an expansion's name.
inline std::string ExpansionNameKey(const std::string& id) {
    return "expansion_name_" + id;
}

} // namespace zolvane
