#include "engine/render/Material.h"

namespace zolvane {

namespace {
constexpr float kShineSlant = 0.5f;
/// Half the width of the band, as a share of the way it travels.
constexpr float kShineHalfWidth = 0.16f;
/// How far the ragged edge reaches above and below its mean, as a share of the height.
constexpr float kErosionHalfHeight = 0.14f;

/// A band of the given half width that moves along `direction`, from just before `bounds` to just beyond them.
/// The ramp is 1 on its trailing edge and -1 on its leading edge.
Vec3 SweepRamp(const Rect& bounds, Vec2 direction, float halfWidth, float progress) {
    const float length = glm::dot(glm::abs(direction), bounds.Size());
    if (length <= 0)
        return {};
    const Vec2 slope = direction / length;
    const float centre = glm::dot(slope, bounds.Centre()) + (progress - 0.5f) * (1 + 2 * halfWidth);
    return Vec3(-slope, centre) / halfWidth;
}
} // namespace

Effect Effect::Shine(const Rect& bounds, float progress) {
    return {Kind::Shine, SweepRamp(bounds, {1, -kShineSlant}, kShineHalfWidth, progress)};
}

Effect Effect::Erosion(const Rect& bounds, float revealed) {
    if (revealed >= 1)
        return {};
    return {Kind::Erosion, SweepRamp(bounds, {0, 1}, kErosionHalfHeight, revealed)};
}

} // namespace zolvane
