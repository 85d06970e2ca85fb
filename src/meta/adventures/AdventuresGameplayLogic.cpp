/*
 * Turns a level of an adventure into a running game. StartLevel first tries to resume the saved
 * board, and otherwise looks up the level's entry, settles on a board id and builds the start
 * parameters through GetNewGameParameters. A missing entry or an empty choice of boards is logged
 * and reported as failure, and no game is started. The remaining methods answer questions about
 * rewards, looks and the current board from the referenced systems.
 */
#include "meta/adventures/AdventuresGameplayLogic.h"

#include "board/levels/LevelsReader.h"
#include "board/tiles/GameData.h"
#include "engine/core/Log.h"
#include "framework/adventures/AdventuresAssetLoader.h"
#include "framework/adventures/AdventuresSystem.h"
#include "framework/device/HapticSystem.h"
#include "framework/util/ListExtensions.h"
#include "gameplay/board/BoardManager.h"
#include "gameplay/flow/GameplayManager.h"
#include "shell/rewards/RewardsHandler.h"

namespace zolvane {

namespace {

constexpr Logger kAdventureGameplayLog{"Adventures", "Gameplay"};
constexpr const char* kAdventureSource = "adventure";
constexpr const char* kAdventurePlacement = "adventure";
// Passed to the rewards handler with each gift box shown from here.
constexpr int kRewardsMultiplier = 2;

} // namespace

// Returns true when a game was restored or started, false when nothing was launched.
bool AdventuresGameplayLogic::StartLevel(int level,
                                         const AdventuresProgressionConfig::ProgressionData& progressionData) {
    _references.hapticSystem.Play(HapticPreset::MediumImpact);
    GameplayManager& gameplay = _references.gameplayManager;
    // A board left by an earlier event is not this one's, though its level may bear the same number.
    const bool isOwnBoard = _references.boardManager.AdventureBoardData().ProgressionId == progressionData.id;
    // Tried before the progression lookup, so a board that can be restored does not depend on the
    // level's entry still being there.
    if (isOwnBoard && gameplay.CanRestoreGame(GameType::Adventure, level, true)) {
        gameplay.RestoreGame(GameType::Adventure);
        return true;
    }
    const LevelsProgressionData::ProgressionData* entry = GetProgressionData(progressionData.id, level);
    if (!entry) {
        kAdventureGameplayLog.Error("The level progression \"{}\" has no level {}: it stays on the map",
                                    progressionData.id, level);
        return false;
    }
    // The entry's own level list takes precedence, with one drawn at random. An empty id is not an
    // error yet: it tells GetNewGameParameters to draw from the buckets.
    std::string id = entry->levels.empty() ? std::string() : std::to_string(ListExtensions::Random(entry->levels));
    // The board cannot be resumed, but with the last argument false it still qualifies, so its id
    // replaces the random draw and the player starts the same board anew.
    if (isOwnBoard && gameplay.CanRestoreGame(GameType::Adventure, level, false))
        id = _references.boardManager.AdventureBoardData().Id;
    std::optional<GameStartParameters> parameters =
        GetNewGameParameters(std::move(id), level, kAdventureSource, *entry, progressionData.id);
    if (!parameters)
        return false;
    gameplay.StartGame(std::move(*parameters));
    return true;
}

// Uses a given id as it is, and draws one only when the id is empty: one random bucket, then one
// random line in it, whose id is extracted. Difficulty, objective and tile collection come from
// the entry in both cases.
std::optional<GameStartParameters>
AdventuresGameplayLogic::GetNewGameParameters(std::string id, int level, std::string source,
                                              const LevelsProgressionData::ProgressionData& entry,
                                              const std::string& progressionId) const {
    if (id.empty()) {
        const LevelsReader& reader = _references.levelsReader;
        std::vector<std::string> lines;
        // Skips the draw when there are no buckets, which leaves the lines empty, so this case and
        // a bucket without lines end in the same error below.
        if (!entry.buckets.empty())
            lines = reader.GetLevelsInBucket(ListExtensions::Random(entry.buckets));
        if (lines.empty()) {
            kAdventureGameplayLog.Error(
                "Level {} of \"{}\" names no level and no bucket with a line: it stays on the map", level,
                progressionId);
            return std::nullopt;
        }
        id = LevelsReader::GetId(ListExtensions::Random(lines));
    }
    GameStartParameters parameters(GameType::Adventure, std::move(source));
    parameters.id = std::move(id);
    parameters.level = level;
    parameters.difficulty = GameData::ParseLevelDifficulty(entry.difficulty);
    parameters.objective = GameData::ParseLevelObjective(entry.objective);
    parameters.tilesCollectionName = entry.collection_name;
    parameters.progressionId = progressionId;
    return parameters;
}

void AdventuresGameplayLogic::ReceiveRewards(const ItemEntryArray& rewards) {
    _references.rewardsHandler.ShowRewards(RewardViewType::GiftBox, rewards, kRewardsMultiplier, kAdventurePlacement);
}

// Asks about the board in GetBoardData, not the adventure board data that StartLevel consults for
// resuming.
bool AdventuresGameplayLogic::IsAdventureGameInProgress() const {
    return _references.boardManager.GetBoardData().IsAdventureGame();
}

// Null has two causes, an unknown progression or a level it does not contain; callers treat them
// alike. The config is read on each call and not cached.
const LevelsProgressionData::ProgressionData*
AdventuresGameplayLogic::GetProgressionData(std::string_view progressionId, int level) const {
    const LevelsProgressionData* progression = _references.adventureLevelsProgressionConfig->GetData(progressionId);
    return progression ? progression->GetProgressionData(level) : nullptr;
}

bool AdventuresGameplayLogic::HasUnclaimedRewards() const {
    return _references.adventuresSystem.HasUnclaimedRewards();
}

Sprite AdventuresGameplayLogic::FloatingItem() const {
    return AdventuresAssetLoader::GetFloatingItem(_references.adventuresSystem.Event().FloatingItem);
}

// Gives the tile collection of the event's current level, or an empty string when that level has
// no entry.
std::string AdventuresGameplayLogic::CollectionName() const {
    const AdventureEventData& event = _references.adventuresSystem.Event();
    const LevelsProgressionData::ProgressionData* entry = GetProgressionData(event.ProgressionId, event.Level);
    return entry ? entry->collection_name : std::string();
}

} // namespace zolvane
