/*
 * Collects measured seeds, gives each difficulty band the first seed that lands in it, and writes
 * the outcome as text. Recording fills the bands and the list of winnable seeds; the report ranks
 * that list and fills the gaps from what no band has taken.
 */
#include "board/simulator/SeedSurvey.h"

#include "board/simulator/PlayOuts.h"

#include <fmt/core.h>

#include <algorithm>

namespace zolvane {

namespace {

/// Among `count` spare seeds, the hardest first. It may lie outside them.
int SpareIndexFor(LevelDifficulty difficulty, int count) {
    // With ten spares the picks from `VeryEasy` down to `VeryHard` are 9, 8, 7, 6, 5, 1 and 0.
    // With a single spare `Easy` gets -1 and `Hard` gets 1, so the caller has to check the bounds.
    switch (difficulty) {
    case LevelDifficulty::VeryEasy:
        return count - 1;
    case LevelDifficulty::Easy:
        return count - 2;
    case LevelDifficulty::MediumEasy1:
        return count / 2 + 2;
    case LevelDifficulty::MediumEasy2:
        return count / 2 + 1;
    case LevelDifficulty::Medium:
        return count / 2;
    case LevelDifficulty::Hard:
        return 1;
    default:
        return 0;
    }
}

} // namespace

void SeedSurvey::Record(MeasuredSeed measured) {
    // A seed is listed once, with the percent of its first winning measurement.
    if (measured.percent > 0 && std::ranges::count(_winnable, measured.seed, &MeasuredSeed::seed) == 0)
        _winnable.push_back(measured);
    const LevelDifficulty band = PlayOuts::GetDifficulty(measured.percent);
    if (band != LevelDifficulty::Unknown && _seeds[static_cast<size_t>(band)] == kNoSeed)
        _seeds[static_cast<size_t>(band)] = measured.seed;
}

bool SeedSurvey::IsComplete() const {
    return std::ranges::count(_seeds, kNoSeed) == 0;
}

std::string SeedSurvey::Report(std::string_view levelId) const {
    std::vector<MeasuredSeed> ranked = _winnable;
    // The lowest percent is the hardest board. Seeds with equal percents stay in the order they
    // were recorded.
    std::ranges::stable_sort(ranked, {}, &MeasuredSeed::percent);
    std::vector<MeasuredSeed> spare = ranked;
    std::erase_if(spare, [&](const MeasuredSeed& each) { return std::ranges::count(_seeds, each.seed) > 0; });
    const int spareCount = static_cast<int>(spare.size());

    std::string report = fmt::format("{}|", levelId);
    for (int slot = 0; slot < kDifficultyCount; ++slot) {
        const int index = SpareIndexFor(static_cast<LevelDifficulty>(slot), spareCount);
        // When the rank falls outside the spares, the slot prints `kNoSeed`.
        const bool takesSpare = _seeds[slot] == kNoSeed && index >= 0 && index < spareCount;
        report += fmt::format("{},", takesSpare ? spare[index].seed : _seeds[slot]);
    }
    report += "\nSeeds:\n";
    for (const auto& [seed, percent] : ranked)
        report += fmt::format("\t{0} \t({1}%)\n", seed, percent);
    return report;
}

} // namespace zolvane
