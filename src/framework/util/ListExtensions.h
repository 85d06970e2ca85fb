#pragma once

#include "engine/core/Diagnostics.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

#include <algorithm>
#include <ranges>
#include <vector>

namespace zolvane {

namespace ListExtensions {

/// An unseeded, uniform pick. An empty list is logged and gives the type's default.
template <std::ranges::random_access_range List>
std::ranges::range_value_t<List> Random(const List& list) {
    if (std::ranges::empty(list)) {
        kCoreLog.Warning("Array length is 0. Returning default({})",
                         TypeName(typeid(std::ranges::range_value_t<List>)));
        return {};
    }
    return std::ranges::begin(list)[RandomRange(0, static_cast<int>(std::ranges::size(list)))];
}

template <std::ranges::input_range List, typename T>
bool Contains(const List& list, const T& value) {
    return std::find(std::ranges::begin(list), std::ranges::end(list), value) != std::ranges::end(list);
}

/// The first item whose member has that value, or null.
template <typename T, typename Member, typename Value>
const T* FindBy(const std::vector<T>& list, Member T::*member, const Value& value) {
    const auto found = std::ranges::find_if(list, [&](const T& item) { return item.*member == value; });
    return found == list.end() ? nullptr : &*found;
}

} // namespace ListExtensions

namespace EnumerableExtensions {

/// The items in a new, unseeded order.
template <typename T>
std::vector<T> Shuffle(std::vector<T> items) {
    std::vector<std::pair<float, std::size_t>> order;
    for (std::size_t index = 0; index < items.size(); ++index)
        order.emplace_back(RandomValue(), index);
    std::ranges::sort(order);

    std::vector<T> shuffled;
    for (const auto& [draw, index] : order)
        shuffled.push_back(std::move(items[index]));
    return shuffled;
}

} // namespace EnumerableExtensions

} // namespace zolvane
