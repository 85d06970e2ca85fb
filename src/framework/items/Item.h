#pragma once

#include <string>

namespace zolvane {

class Resource;

/// Something that the player can own or be given.
struct Item {
    /// Its key in reward lists.
    std::string itemName;
    /// Its stock. Null for a special item, which is shown but not counted.
    Resource* variable = nullptr;
    /// The name of its picture.
    std::string iconSprite;
};

} // namespace zolvane
