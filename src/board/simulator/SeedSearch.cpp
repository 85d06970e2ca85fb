/*
 * Keeps the best seed offered so far and stops at a hit or when the tries run out.
 */
#include "board/simulator/SeedSearch.h"

#include "board/simulator/PlayOuts.h"

#include <algorithm>
#include <cstdlib>

namespace zolvane {

namespace {

constexpr int kLeastWinnablePercent = 2;

} // namespace

void SeedSearch::Offer(MeasuredSeed tried) {
    ++_tries;
    if (WouldChoose(tried.percent))
        _chosen = tried;
    _isInBand = IsInBand(tried.percent);
}

bool SeedSearch::WouldChoose(int percent) const {
    const bool isNearer = _chosen.seed == kNoSeed || Distance(percent) < Distance(_chosen.percent);
    // A hit always replaces the choice; a miss must be strictly nearer, so the earlier seed wins a
    // tie. For `Medium`, 50 to 65, a 40 at distance 10 replaces a 30 at distance 20.
    return IsInBand(percent) || (percent >= kLeastWinnablePercent && isNearer);
}

int SeedSearch::Distance(int percent) const {
    const auto [low, high] = PlayOuts::GetDifficultyRange(_difficulty);
    return std::min(std::abs(low - percent), std::abs(high - percent));
}

bool SeedSearch::IsInBand(int percent) const {
    return PlayOuts::GetDifficulty(percent) == _difficulty;
}

} // namespace zolvane
