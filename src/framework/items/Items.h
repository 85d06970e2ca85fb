#pragma once

#include "engine/core/Ambient.h"
#include "framework/items/Item.h"

#include <map>

namespace zolvane {

/// The registry that gives meaning to the item keys in reward lists.
class Items : public Ambient<Items> {
public:
    /// Throws for a key that is taken.
    void Add(Item item);

    /// Null if no item has that key.
    const Item* GetItem(std::string_view key) const;
    /// Empty if the resource is no item's.
    std::string GetItemResourceKey(const Resource& resource) const;

private:
    std::map<std::string, Item, std::less<>> _items;
};

} // namespace zolvane
