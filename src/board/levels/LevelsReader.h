#pragma once

#include "board/config/TilesSchemes.h"
#include "board/levels/IAdventureLevels.h"
#include "board/levels/LevelData.h"
#include "board/levels/LevelLibrary.h"
#include "framework/variables/Variables.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace zolvane {

class BoardData;

/// Turns a level id, or the player's progress, into a `LevelData` that is ready for set-up.
///
/// A line that cannot be played is logged with the reason and treated as missing. Nothing here throws.
class LevelsReader : public LevelLibrary {
public:
    using ProgressionData = LevelsProgressionData::ProgressionData;

    struct References {
        /// Won progression levels.
        const IntVariable& playerLevel;
        const LevelsProgressionVariable_Configurable& levelsProgression;
        const TilesSchemesVariable_Configurable& tilesSchemes;
        const EffectTilesParametersVariable_Configurable& effectTilesParameters;
    };

    explicit LevelsReader(References references, Assets assets = {});

    /// The adventures are built after the reader, which they use too. Until then adventure levels get no effect counts.
    void SetAdventures(const IAdventureLevels& adventures) { _adventures = &adventures; }

    /// The player's next progression level: the one with that id or, for an empty id, one of its entry's. Falls back
    /// to a line of one of the entry's buckets, then of `FallbackBucket`; none only if even that has no playable line.
    std::optional<LevelData> GetCurrentLevelData(std::string_view id) const;
    /// A daily level, or any level by its id.
    std::optional<LevelData> GetLevelData(std::string_view id, int tilesScheme, LevelDifficulty difficulty) const;
    /// The level of an adventure board.
    std::optional<LevelData> GetLevelData(const BoardData& boardData) const;
    /// A fixed example of a static level.
    static LevelData GetDebugLevel();

    const LevelsProgressionData& GlobalConfig() const { return _references.levelsProgression.Value(); }
    /// For the level as the player sees it, from 1. Where the record has no entry, a plain one that names no level.
    /// Good until the remote record changes.
    const ProgressionData& GetProgressionData(int level) const;
    LevelDifficulty GetLevelDifficulty(int level) const;
    /// What the play button shows, which the entry may set apart from the real difficulty.
    LevelDifficulty GetLevelDifficultyLabel(int level) const;

private:
    std::optional<std::string> FindLevel(std::string_view id) const;
    std::optional<LevelData> ReadProgressionLevel(const std::string& line, const ProgressionData& entry) const;
    std::optional<LevelData> AnyLevelOfBucket(int bucket, const ProgressionData& entry) const;
    /// Parses the line, lets `configure` run one `InitializeConfigs` and adds the effect counts.
    std::optional<LevelData> Read(const std::string& line, LevelDifficulty difficulty, LevelObjective objective,
                                  const ProgressionData* entry, const std::function<void(LevelData&)>& configure) const;

    References _references;
    const IAdventureLevels* _adventures = nullptr;
};

} // namespace zolvane
