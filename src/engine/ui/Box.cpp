/*
 * Finds where a line along the world's z axis enters a transformed box, by taking the line into
 * the box's own space and cutting it between the pairs of faces.
 */
#include "engine/ui/Box.h"

#include <cmath>
#include <limits>

namespace zolvane {

std::optional<float> Box::Intersect(const Mat4& toWorld, Vec2 world) const {
    const glm::mat3 axes(toWorld);
    // The determinant turns away matrices without a usable inverse, such as one with a scale of 0.
    if (!Bounds(toWorld).Contains(world) || !std::isnormal(glm::determinant(axes)))
        return {};
    const glm::mat3 toLocal = glm::inverse(axes);
    const Vec3 origin = toLocal * (Vec3(world, 0) - Vec3(toWorld[3])) - centre;
    // Left unnormalised: the line starts at world z 0 and a step of 1 along it is 1 in world z, so
    // entry needs no conversion.
    const Vec3 direction = toLocal[2];

    // The line is inside the box where it is between all three pairs of faces at once.
    float entry = std::numeric_limits<float>::lowest();
    float exit = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        const float half = size[axis] / 2;
        if (direction[axis] == 0) {
            // A line parallel to these faces never crosses them: with a half of 2, an origin at 3
            // misses, while one at 1 leaves the other axes to decide.
            if (std::abs(origin[axis]) > half)
                return {};
            continue;
        }
        const float first = (-half - origin[axis]) / direction[axis];
        const float second = (half - origin[axis]) / direction[axis];
        entry = std::max(entry, std::min(first, second));
        exit = std::min(exit, std::max(first, second));
    }
    return entry <= exit ? std::optional(entry) : std::nullopt;
}

Rect Box::Bounds(const Mat4& toWorld) const {
    Vec2 extent;
    for (int axis = 0; axis < 3; ++axis)
        extent += glm::abs(Vec2(toWorld[axis])) * size[axis];
    return Rect::Centred(toWorld * Vec4(centre, 1), extent);
}

} // namespace zolvane
