/*
 * Blends between the two stops around a position and holds the end colours beyond them.
 */
#include "engine/render/Gradient.h"

#include "engine/core/Math.h"

namespace zolvane {

Color Gradient::At(float position) const {
    if (stops.empty())
        return kWhite;
    const auto next = std::ranges::upper_bound(stops, position, {}, &Stop::position);
    if (next == stops.begin())
        return next->color;
    const Stop& previous = *std::prev(next);
    if (next == stops.end())
        return previous.color;
    // The span is never zero, because `next` lies strictly beyond `position`.
    return Lerp(previous.color, next->color, InverseLerp(previous.position, next->position, position));
}

} // namespace zolvane
