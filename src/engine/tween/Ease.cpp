#include "engine/tween/Ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace zolvane {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float Back(float t) {
    constexpr float kTenPercentOvershoot = 1.70158f;
    return t * t * ((kTenPercentOvershoot + 1) * t - kTenPercentOvershoot);
}

float Exponential(float t) {
    return std::exp2(10 * (t - 1));
}

float Elastic(float t) {
    constexpr float kPeriod = 0.3f;
    return Exponential(t) * std::cos((t - 1) * 2 * kPi / kPeriod);
}

/// A fall and three rebounds, each half as long and a quarter as high as the last, played backwards.
float Bounce(float t) {
    constexpr float kLengthInFalls = 2.75f;
    float sincePeak = (1 - t) * kLengthInFalls;
    float halfWidth = 1;
    while (sincePeak > halfWidth && halfWidth > 0.125f) {
        sincePeak -= halfWidth * 1.5f;
        halfWidth /= 2;
    }
    return halfWidth * halfWidth - sincePeak * sincePeak;
}

/// The "in" form of each family, in the order of the enum. The other two forms are its mirror images.
constexpr std::array<float (*)(float), 10> kFamilies{
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    Exponential,
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    Back,
    Elastic,
    Bounce,
};

enum Form { In, Out, InOut, FormCount };

} // namespace

float Evaluate(Ease ease, float time) {
    if (time <= 0)
        return 0;
    if (time >= 1)
        return 1;
    if (ease == Ease::Linear)
        return time;

    const auto index = static_cast<std::size_t>(ease) - 1;
    const auto easeIn = kFamilies.at(index / FormCount);
    switch (index % FormCount) {
    case In:
        return easeIn(time);
    case Out:
        return 1 - easeIn(1 - time);
    default:
        return time < 0.5f ? easeIn(2 * time) / 2 : 1 - easeIn(2 - 2 * time) / 2;
    }
}

} // namespace zolvane
