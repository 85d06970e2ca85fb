/*
 * Keeps the items in a map sorted by key. Finding an item by key is a tree search, while the way
 * back from a resource compares addresses item by item.
 */
#include "framework/items/Items.h"

namespace zolvane {

void Items::Add(Item item) {
    const std::string key = item.itemName;
    if (!_items.emplace(key, std::move(item)).second)
        throw std::logic_error("Two items have the key " + key);
}

const Item* Items::GetItem(std::string_view key) const {
    const auto found = _items.find(key);
    return found == _items.end() ? nullptr : &found->second;
}

std::string Items::GetItemResourceKey(const Resource& resource) const {
    for (const auto& [key, item] : _items)
        if (item.variable == &resource)
            return key;
    return {};
}

} // namespace zolvane
