#pragma once

#include "board/random/SeededRandom.h"
#include "board/tiles/TileDataSimplified.h"
#include "framework/util/ListExtensions.h"

#include <vector>

namespace zolvane::ZolvaneExtensions {

/// The first draw of a fresh generator, so the same seed picks the same index again. Negative seeds are seeds too.
/// An empty list is logged and gives the type's default.
template <typename T>
T RandomBySeed(const std::vector<T>& collection, int seed) {
    if (collection.empty())
        return ListExtensions::Random(collection);
    return collection[SeededRandom(seed).Next(0, static_cast<int>(collection.size()))];
}

/// An unseeded pick by weight, in which the first entry weighs one more than it says. Where no entry weighs anything,
/// every entry is as likely. An empty list is logged and gives null.
const TileDataSimplified* RandomByWeight(const std::vector<TileDataSimplified>& tiles);

} // namespace zolvane::ZolvaneExtensions
