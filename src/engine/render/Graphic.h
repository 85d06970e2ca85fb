#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace zolvane {

/// Anything drawn in one tint that can be tweened: an image, a sprite, a text.
class Graphic : public Component {
public:
    using Component::Component;

    Color color;
};

} // namespace zolvane
