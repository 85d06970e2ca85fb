#pragma once

#include "engine/core/Color.h"

#include <vector>

namespace zolvane {

/// Colours across a rectangle, which multiply the tint. Without stops it is white.
struct Gradient {
    enum class Direction { TopToBottom, LeftToRight };

    struct Stop {
        float position;
        Color color;
    };

    Color At(float position) const;

    /// In rising order, from 0 to 1.
    std::vector<Stop> stops;
    Direction direction = Direction::TopToBottom;
};

} // namespace zolvane
