#pragma once

#include "engine/core/Signal.h"
#include "framework/items/Item.h"
#include "framework/variables/ReactiveVariable.h"

namespace zolvane {

/// An amount of one item.
struct ItemEntry {
    /// The item's key.
    std::string item;
    int amount = 0;
    int id = 0;

    /// Null for a key that no item has, as a remote record may hold. Callers skip such entries.
    const Item* GetItem() const;
    /// Null also for a special item.
    Resource* GetResource() const;
    bool IsSpecial() const;
    /// Empty for an unknown item.
    std::string GetSpriteIcon() const;

    void Fields(Archive& archive);
    bool operator==(const ItemEntry&) const = default;
};

/// A reward.
struct ItemEntryArray {
    std::vector<ItemEntry> itemEntries;

    void Fields(Archive& archive) { archive.Field("itemEntries", itemEntries); }
    bool operator==(const ItemEntryArray&) const = default;
};

using ItemEntryArrayVariable = ReactiveVariable<ItemEntryArray>;
/// Hands out a reward: its placement, and the reward.
using ItemEntryArrayEvent = Signal<const std::string&, const ItemEntryArray&>;

} // namespace zolvane
