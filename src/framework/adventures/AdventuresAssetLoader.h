#pragma once

#include "engine/render/Sprite.h"

#include <string_view>

namespace zolvane {

/// The pictures that the adventure events name by id.
class AdventuresAssetLoader {
public:
    /// None when the id names no floating item.
    static Sprite GetFloatingItem(std::string_view id);
    static Sprite GetSticker(std::string_view id);
    /// The scenery of an event's map and postcard.
    static Sprite GetBackground(std::string_view id);
};

} // namespace zolvane
