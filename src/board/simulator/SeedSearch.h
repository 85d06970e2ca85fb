#pragma once

#include "board/levels/LevelEnums.h"
#include "board/random/Chance.h"

namespace zolvane {

struct MeasuredSeed {
    int seed = kNoSeed;
    /// How often the solver clears its board.
    int percent = 0;
};

/// The search for one level's seed for one difficulty. The caller draws seeds, measures their boards and offers the
/// results until `IsDone`.
class SeedSearch {
public:
    /// It gives up after `stopIndex` tries.
    SeedSearch(LevelDifficulty difficulty, int stopIndex) : _difficulty(difficulty), _stopIndex(stopIndex) {}

    void Offer(MeasuredSeed tried);
    bool IsDone() const { return _isInBand || _tries >= _stopIndex; }

    /// The seed that hit the band, or else the winnable one that came nearest. No seed while none was winnable.
    MeasuredSeed Chosen() const { return _chosen; }
    /// Whether a board that is won this often would become the chosen one.
    bool WouldChoose(int percent) const;
    /// How far the percent lies from the nearer end of the difficulty's range.
    int Distance(int percent) const;

private:
    bool IsInBand(int percent) const;

    LevelDifficulty _difficulty;
    int _stopIndex;
    int _tries = 0;
    bool _isInBand = false;
    MeasuredSeed _chosen;
};

} // namespace zolvane
