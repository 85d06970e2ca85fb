#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

#include <cstdint>
#include <string>

namespace zolvane {

/// Copies with one component changed.
namespace VectorExtensions {

template <typename Vector>
Vector SetX(Vector vector, float x) {
    vector.x = x;
    return vector;
}

template <typename Vector>
Vector SetY(Vector vector, float y) {
    vector.y = y;
    return vector;
}

inline Vec3 SetZ(Vec3 vector, float z) {
    return {vector.x, vector.y, z};
}

inline Vec3 AddY(Vec3 vector, float y) {
    return SetY(vector, vector.y + y);
}

} // namespace VectorExtensions

namespace ColorExtensions {

/// "#FF8000"
std::string ToRGBHex(const Color& color);

} // namespace ColorExtensions

namespace FloatExtensions {

/// The nearest integer, halves going to the even neighbour.
int ToInt(float value);

} // namespace FloatExtensions

/// For sums of stored or remote numbers, which may be anything: the nearest value that an int can hold.
int SaturateToInt(std::int64_t value);

} // namespace zolvane
