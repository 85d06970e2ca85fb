/*
 * Turns a share of time into a share of the way. Each family supplies only its ease-in formula,
 * and `Evaluate` mirrors it for the other forms. Both `Evaluate` and `ParseEase` rely on the enum,
 * the family table and the forms sharing one order.
 */
#include "engine/tween/Ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace zolvane {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float Back(float t) {
    constexpr float kTenPercentOvershoot = 1.70158f;
    // Dips below 0 before it rises: at 0.5 it is about -0.088.
    return t * t * ((kTenPercentOvershoot + 1) * t - kTenPercentOvershoot);
}

float Exponential(float t) {
    // About 0.001 at 0, not 0; `Evaluate` returns the exact ends itself.
    return std::exp2(10 * (t - 1));
}

float Elastic(float t) {
    constexpr float kPeriod = 0.3f;
    return Exponential(t) * std::cos((t - 1) * 2 * kPi / kPeriod);
}

/// A fall and three rebounds, each half as long and a quarter as high as the last, played backwards.
float Bounce(float t) {
    // With the first fall as 1, the rebounds last 1, 0.5 and 0.25.
    constexpr float kLengthInFalls = 2.75f;
    float sincePeak = (1 - t) * kLengthInFalls;
    float halfWidth = 1;
    while (sincePeak > halfWidth && halfWidth > 0.125f) {
        // From one peak down to the ground, then up to the next in half that time. For t = 0.5,
        // 1.375 becomes -0.125 with a half width of 0.5, which gives a height of 0.234.
        sincePeak -= halfWidth * 1.5f;
        halfWidth /= 2;
    }
    return halfWidth * halfWidth - sincePeak * sincePeak;
}

struct Family {
    std::string_view name;
    /// The other two forms are its mirror images.
    float (*easeIn)(float);
};

/// In the order of the enum.
constexpr std::array kFamilies{
    Family{"Sine", [](float t) { return 1 - std::cos(t * kPi / 2); }},
    Family{"Quad", [](float t) { return t * t; }},
    Family{"Cubic", [](float t) { return t * t * t; }},
    Family{"Quart", [](float t) { return t * t * t * t; }},
    Family{"Quint", [](float t) { return t * t * t * t * t; }},
    Family{"Expo", Exponential},
    Family{"Circ", [](float t) { return 1 - std::sqrt(1 - t * t); }},
    Family{"Back", Back},
    Family{"Elastic", Elastic},
    Family{"Bounce", Bounce},
};

enum Form { In, Out, InOut, FormCount };
constexpr std::array<std::string_view, FormCount> kFormNames{"In", "Out", "InOut"};

} // namespace

float Evaluate(Ease ease, float time) {
    if (time <= 0)
        return 0;
    if (time >= 1)
        return 1;
    if (ease == Ease::Linear)
        return time;

    // `OutQuad` is 5 in the enum, so its index is 4: family 4 / 3 = 1, `Quad`, and form 4 % 3 = 1,
    // `Out`.
    const auto index = static_cast<std::size_t>(ease) - 1;
    const auto easeIn = kFamilies.at(index / FormCount).easeIn;
    switch (index % FormCount) {
    case In:
        return easeIn(time);
    case Out:
        return 1 - easeIn(1 - time);
    default:
        return time < 0.5f ? easeIn(2 * time) / 2 : 1 - easeIn(2 - 2 * time) / 2;
    }
}

std::optional<Ease> ParseEase(std::string_view name) {
    if (name == "Linear")
        return Ease::Linear;
    for (std::size_t index = 0; index < kFamilies.size() * FormCount; ++index) {
        const std::string_view form = kFormNames[index % FormCount];
        // "InOutQuad" starts with "In" too, but "OutQuad" is no family, so it matches only as
        // `InOut`.
        if (name.starts_with(form) && name.substr(form.size()) == kFamilies[index / FormCount].name)
            return static_cast<Ease>(index + 1);
    }
    return std::nullopt;
}

} // namespace zolvane
