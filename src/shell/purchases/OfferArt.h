/*
 * Loads a sprite by name from the one path that the offers share.
 */
#pragma once

#include "engine/render/AtlasCache.h"

namespace zolvane {

inline Sprite OfferSprite(std::string_view name) {
    return LoadSprite("ui/popups/offers", name);
}

} // namespace zolvane
