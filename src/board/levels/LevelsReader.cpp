/*
 * Picks a level line for the player's progress, for an id or for a board, and turns it into a
 * configured level. The entry points differ in how they find the line and configure the level;
 * `Read` runs the steps they share and turns a `LevelError` into a log entry and an empty result.
 * The progress path answers such a result by trying other levels, while the lookups by id hand it
 * to the caller.
 */
#include "board/levels/LevelsReader.h"

#include "board/BoardLog.h"
#include "board/model/BoardData.h"
#include "framework/util/ListExtensions.h"
#include "framework/util/MathExtensions.h"

#include <cstdint>
#include <functional>
#include <string>

namespace zolvane {

namespace {

// Thirteen faces, so thirteen groups, then layers of 16, 8 and 3 cells. The groups name each index
// from 0 to 26 once, so a change to the cells must keep the indexes in step.
constexpr std::string_view kDebugLine =
    "222|-1,-1,-1,-1,-1|35;10;2;3;29;21;15;41;37;42;39;34;38|12|0;15;21|10;13;20|9;11;19|3;5;16|4;17;22|24;25;26|6|14|"
    "8|"
    "2|1;18;23|7|900;302;300;4;0;2;500;304;504;700;902;904;1102;704;502;702|801;803;1;301;303;603;601;3|702;2;302";

} // namespace

LevelsReader::LevelsReader(References references, Assets assets)
    : LevelLibrary(std::move(assets)), _references(references) {}

std::optional<LevelData> LevelsReader::GetCurrentLevelData(std::string_view id) const {
    // The sum is made in 64 bits, so the highest int saturates instead of overflowing.
    const ProgressionData& entry = GetProgressionData(SaturateToInt(std::int64_t{_references.playerLevel.Value()} + 1));
    std::string wanted(id);
    // An id that is not a number asks for a random level of the entry. If the entry lists none,
    // the empty id skips the search and its warning.
    if (!LevelLine::ParseInt(id))
        wanted = entry.levels.empty() ? "" : std::to_string(ListExtensions::Random(entry.levels));

    std::optional<LevelData> level;
    if (const std::optional<std::string> line = wanted.empty() ? std::nullopt : FindLevel(wanted))
        level = ReadProgressionLevel(*line, entry);
    // A level that is missing or broken leads to a random bucket of the entry, and then to
    // `FallbackBucket`. If that fails as well, the result is empty.
    if (!level && !entry.buckets.empty())
        level = AnyLevelOfBucket(ListExtensions::Random(entry.buckets), entry);
    return level ? level : AnyLevelOfBucket(FallbackBucket, entry);
}

std::optional<LevelData> LevelsReader::AnyLevelOfBucket(int bucket, const ProgressionData& entry) const {
    // The first line in random order that can be read wins, so a broken one costs a log entry and
    // not the level.
    for (const std::string& line : EnumerableExtensions::Shuffle(GetLevelsInBucket(bucket)))
        if (std::optional<LevelData> level = ReadProgressionLevel(line, entry))
            return level;
    kBoardLog.Warning("Bucket {} has no level to play", bucket);
    return std::nullopt;
}

std::optional<LevelData> LevelsReader::ReadProgressionLevel(const std::string& line,
                                                            const ProgressionData& entry) const {
    return Read(line, GameData::ParseLevelDifficulty(entry.difficulty), LevelObjective::unknown, &entry,
                [&](LevelData& level) { level.InitializeConfigs(entry, _references.tilesSchemes.Value()); });
}

std::optional<LevelData> LevelsReader::GetLevelData(std::string_view id, int tilesScheme,
                                                    LevelDifficulty difficulty) const {
    const std::optional<std::string> line = FindLevel(id);
    if (!line)
        return std::nullopt;
    // Without an entry, the memory, firework, target and floating item counts stay 0. Frozen tiles
    // can still come from the bucket.
    return Read(*line, difficulty, LevelObjective::unknown, nullptr,
                [&](LevelData& level) { level.InitializeConfigs(level.NaturalType(), tilesScheme); });
}

std::optional<LevelData> LevelsReader::GetLevelData(const BoardData& boardData) const {
    const std::optional<std::string> line = FindLevel(boardData.Id);
    if (!line)
        return std::nullopt;
    const ProgressionData* entry =
        _adventures ? _adventures->GetProgressionData(boardData.ProgressionId, boardData.Level) : nullptr;
    // The board's objective counts here: with `frozen_tiles`, the seed comes from the slots for
    // ice.
    return Read(*line, boardData.Difficulty, boardData.Objective, entry, [&](LevelData& level) {
        level.InitializeConfigs(level.NaturalType(), boardData.TilesScheme, boardData.ProgressionId,
                                boardData.Objective, boardData.TilesCollectionName);
    });
}

// Does not go through `Read`, so a `LevelError` would reach the caller.
LevelData LevelsReader::GetDebugLevel() {
    LevelData level(std::string(kDebugLine), LevelDifficulty::VeryEasy);
    level.ParseLevelData(LevelObjective::unknown);
    level.InitializeConfigs(LevelType::Specific, LevelData::kNoScheme);
    return level;
}

const LevelsReader::ProgressionData& LevelsReader::GetProgressionData(int level) const {
    // Static, so that the returned reference outlives the call.
    static const ProgressionData kPlainEntry;
    const ProgressionData* entry = GlobalConfig().GetProgressionData(level);
    return entry ? *entry : kPlainEntry;
}

LevelDifficulty LevelsReader::GetLevelDifficulty(int level) const {
    return GameData::ParseLevelDifficulty(GetProgressionData(level).difficulty);
}

// The label overrides this result alone; the seed of a progression level still goes by
// `difficulty`.
LevelDifficulty LevelsReader::GetLevelDifficultyLabel(int level) const {
    const std::string& label = GetProgressionData(level).force_difficulty_label;
    return label.empty() ? GetLevelDifficulty(level) : GameData::ParseLevelDifficulty(label);
}

std::optional<std::string> LevelsReader::FindLevel(std::string_view id) const {
    // Id "120034" is looked up in bucket 12. Text that is not a number becomes id 0 in bucket 0.
    const int number = LevelLine::ParseInt(id).value_or(0);
    std::optional<std::string> line = GetLevel(LevelLine::BucketOf(number), number);
    if (!line)
        kBoardLog.Warning("There is no level \"{}\"", id);
    return line;
}

std::optional<LevelData> LevelsReader::Read(const std::string& line, LevelDifficulty difficulty,
                                            LevelObjective objective, const ProgressionData* entry,
                                            const std::function<void(LevelData&)>& configure) const {
    try {
        LevelData level(line, difficulty);
        level.ParseLevelData(objective);
        // This sets the type, which `InitializeEffectTiles` asks for, so it must come first.
        configure(level);
        level.InitializeEffectTiles(entry, &_references.effectTilesParameters.Value(), GetDataForBucket(level.Bucket));
        return level;
    } catch (const LevelError& error) {
        kBoardLog.Error("{}", error.what());
        return std::nullopt;
    }
}

} // namespace zolvane
