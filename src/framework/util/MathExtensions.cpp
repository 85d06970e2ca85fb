/*
 * Brings floats and 64-bit numbers into the range of int, and writes colours as hex text by way of
 * that rounding.
 */
#include "framework/util/MathExtensions.h"

#include <fmt/core.h>

#include <cmath>
#include <limits>

namespace zolvane {

std::string ColorExtensions::ToRGBHex(const Color& color) {
    // A part of 0.5 becomes 127.5, rounds to the even 128 and prints as 80.
    const auto byte = [](float part) { return FloatExtensions::ToInt(Clamp01(part) * 255); };
    return fmt::format("#{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

int FloatExtensions::ToInt(float value) {
    constexpr float kBeyondInt = 0x1p32f;
    // NaN gives 0. The first clamp keeps `llrint` within its range; its bound lies beyond int, so
    // `SaturateToInt` sets the final limit: 3e9 becomes 2147483647.
    return std::isnan(value) ? 0 : SaturateToInt(std::llrint(std::clamp(value, -kBeyondInt, kBeyondInt)));
}

int SaturateToInt(std::int64_t value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

} // namespace zolvane
