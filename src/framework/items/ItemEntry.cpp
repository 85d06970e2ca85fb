/*
 * Resolves an entry's key through the current `Items` at each call, so the entry itself stores no
 * pointer.
 */
#include "framework/items/ItemEntry.h"

#include "framework/items/Items.h"

namespace zolvane {

const Item* ItemEntry::GetItem() const {
    return Items::Current().GetItem(item);
}

Resource* ItemEntry::GetResource() const {
    const Item* known = GetItem();
    return known ? known->variable : nullptr;
}

bool ItemEntry::IsSpecial() const {
    // Both checks are needed: an unknown key has no resource either, but it is not special.
    return GetItem() && !GetResource();
}

std::string ItemEntry::GetSpriteIcon() const {
    const Item* known = GetItem();
    return known ? known->iconSprite : "";
}

void ItemEntry::Fields(Archive& archive) {
    archive.Field("item", item);
    archive.Field("amount", amount);
    archive.Field("id", id);
}

} // namespace zolvane
