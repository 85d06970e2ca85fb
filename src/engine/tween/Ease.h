#pragma once

#include <optional>
#include <string_view>

namespace zolvane {

/// Robert Penner's easing functions. After `Linear` they come in threes, which `Evaluate` relies on.
// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

/// The share of the way covered at a share of the time. Exactly 0 and 1 at the ends; between them it may overshoot.
float Evaluate(Ease ease, float time);

/// From its name as written above.
std::optional<Ease> ParseEase(std::string_view name);

} // namespace zolvane
