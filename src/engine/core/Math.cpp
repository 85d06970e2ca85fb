#include "engine/core/Math.h"

#include <cmath>

namespace zolvane {

Quat FromEuler(Vec3 degrees) {
    const Vec3 angles = glm::radians(degrees);
    return glm::angleAxis(angles.y, Vec3(0, 1, 0)) * glm::angleAxis(angles.x, Vec3(1, 0, 0)) *
           glm::angleAxis(angles.z, Vec3(0, 0, 1));
}

Vec3 ToEuler(const Quat& rotation) {
    constexpr float kStraightUp = 0.99999f;
    const glm::mat3 m = glm::mat3_cast(rotation);
    const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
    // At a quarter turn about x the other two axes coincide; y takes the whole of their turn.
    if (std::abs(sinX) > kStraightUp)
        return {std::copysign(90.0f, sinX), glm::degrees(std::atan2(-m[0][2], m[0][0])), 0};
    return glm::degrees(Vec3(std::asin(sinX), std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1])));
}

} // namespace zolvane
