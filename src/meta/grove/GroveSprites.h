#pragma once

#include "engine/render/AtlasCache.h"

namespace zolvane {

/// From the atlas of the grove's controls.
inline Sprite GroveSprite(std::string_view name) {
    return LoadSprite("ui/grove", name);
}

} // namespace zolvane
