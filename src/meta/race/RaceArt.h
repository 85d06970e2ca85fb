#pragma once

#include "engine/render/AtlasCache.h"
#include "framework/look/Pictures.h"

namespace zolvane {

/// Everything of the race but its main screen's scenery.
inline Sprite RaceSprite(std::string_view name) {
    return LoadSprite("ui/race", name);
}

} // namespace zolvane
