#pragma once

#include "board/random/SeededRandom.h"
#include "engine/core/Random.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace zolvane {

/// Any negative seed means the same.
inline constexpr int kNoSeed = -1;

/// Weights come from remote records, so their sum is held to what a draw can take, with room for one more.
template <typename Items, typename T>
int TotalWeight(const Items& items, int T::*weight) {
    std::int64_t total = 0;
    for (const T& item : items)
        total += item.*weight;
    return static_cast<int>(std::clamp<std::int64_t>(total, 0, std::numeric_limits<int>::max() - 1));
}

/// The draws of one operation that takes a seed: from a generator of its own, or unseeded for a negative seed.
class Chance {
public:
    explicit Chance(int seed) {
        if (seed >= 0)
            _seeded.emplace(seed);
    }

    size_t Index(size_t count) {
        const int bound = static_cast<int>(count);
        return _seeded ? _seeded->Next(0, bound) : RandomRange(0, bound);
    }

    /// A key to order by.
    double Key() { return _seeded ? _seeded->NextDouble() : RandomValue(); }

    /// Orders the items by one key each, drawn in their present order. Equal keys keep that order.
    template <typename T>
    void Order(std::vector<T>& items) {
        std::vector<std::pair<double, size_t>> keys(items.size());
        for (size_t i = 0; i < items.size(); ++i)
            keys[i] = {Key(), i};
        std::ranges::sort(keys);
        const std::vector<T> unordered = items;
        for (size_t i = 0; i < items.size(); ++i)
            items[i] = unordered[keys[i].second];
    }

private:
    std::optional<SeededRandom> _seeded;
};

} // namespace zolvane
