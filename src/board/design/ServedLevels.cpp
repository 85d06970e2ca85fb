/*
 * Walks the shipped records once, at construction, and flattens them into pairings of a level line
 * with the way it is dealt. Progressions break down into entries, entries into levels or whole
 * buckets, and those into lines. Whatever a record names that cannot be found becomes a problem,
 * and the walk goes on.
 */
#include "board/design/ServedLevels.h"

#include "board/tiles/GameData.h"
#include "framework/config/DailyChallengeConfig.h"
#include "framework/config/LevelsProgressionVariationsData.h"

#include <fmt/core.h>

namespace zolvane {

ServedLevels::ServedLevels(const LevelLibrary& library, const Assets& assets) : _library(library) {
    // The order of these three steps decides which entry a pairing keeps, since the first to serve
    // a line in a given kind wins.
    AddProgression(ShippedRecord<LevelsProgressionData>(assets), false);

    const auto daily = ShippedRecord<DailyChallengeConfig>(assets);
    AddEntry({.buckets = daily.buckets}, {GameData::ParseLevelDifficulty(daily.difficulty)}, "The daily challenge");

    for (const LevelsProgressionData& adventure : ShippedRecord<LevelsProgressionVariationsData>(assets).data)
        AddProgression(adventure, true);
}

void ServedLevels::AddProgression(const LevelsProgressionData& progression, bool isAdventure) {
    if (progression.after_onboarding.empty())
        _problems.push_back(fmt::format("Progression \"{}\": nothing follows its opening", progression.variation_id));

    // Levels count from 1 and run through both lists: 3 opening entries and 10 later ones give
    // levels 1 to 13.
    const auto entries = std::ssize(progression.onboarding) + std::ssize(progression.after_onboarding);
    for (int level = 1; level <= entries; ++level) {
        const ProgressionData* entry = progression.GetProgressionData(level);
        if (!entry)
            continue;
        const std::string place = fmt::format("Progression \"{}\", level {}", progression.variation_id, level);
        DealKind kind{GameData::ParseLevelDifficulty(entry->difficulty)};
        if (isAdventure)
            kind.objective = GameData::ParseLevelObjective(entry->objective);
        // The entry is still added after this problem, so its lines are then checked like those of
        // an ordinary level.
        if (isAdventure && kind.objective == LevelObjective::unknown)
            _problems.push_back(place + ": it has no objective");
        AddEntry(*entry, kind, place);
    }
}

void ServedLevels::AddEntry(const ProgressionData& entry, DealKind kind, const std::string& place) {
    for (const int id : entry.levels) {
        if (const std::optional<std::string> line = _library.GetLevel(LevelLine::BucketOf(id), id))
            AddLine(*line, entry, kind);
        else
            _problems.push_back(fmt::format("{}: there is no level {}", place, id));
    }
    // Buckets only serve an entry that names no level.
    if (!entry.levels.empty())
        return;
    if (entry.buckets.empty())
        _problems.push_back(place + ": it names neither levels nor buckets");
    for (const int bucket : entry.buckets) {
        const std::vector<std::string> lines = _library.GetLevelsInBucket(bucket);
        if (lines.empty())
            _problems.push_back(fmt::format("{}: bucket {} has no levels", place, bucket));
        for (const std::string& line : lines)
            AddLine(line, entry, kind);
    }
}

// The id and the kind together form the key. A level served as both Easy and Hard gives two
// pairings, but a second entry that serves it as Easy adds nothing, and its own type and tile
// scheme are not kept.
void ServedLevels::AddLine(const std::string& line, const ProgressionData& entry, DealKind kind) {
    if (_served.emplace(LevelLine::GetId(line), kind).second)
        _pairings.push_back({line, kind, entry});
}

} // namespace zolvane
