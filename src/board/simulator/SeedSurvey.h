#pragma once

#include "board/simulator/SeedSearch.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace zolvane {

/// Shares the measured seeds of one level out among all the difficulties.
class SeedSurvey {
public:
    SeedSurvey() { _seeds.fill(kNoSeed); }

    /// The first seed to land in a band is that band's.
    void Record(MeasuredSeed measured);
    bool IsComplete() const;
    /// The start of the level's line, then every winnable seed from the hardest up. A difficulty whose band was never
    /// hit takes a spare seed by its rank.
    std::string Report(std::string_view levelId) const;

private:
    std::array<int, kDifficultyCount> _seeds;
    std::vector<MeasuredSeed> _winnable;
};

} // namespace zolvane
