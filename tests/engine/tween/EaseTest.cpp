/*
 * Checks the maths behind animation: easing functions against a table of known values, curves
 * through keys with slopes, and splines travelled at constant speed.
 */
#include "engine/tween/Ease.h"

#include "engine/tween/Curve.h"
#include "engine/tween/Spline.h"

#include <gtest/gtest.h>

namespace zolvane {
namespace {

TEST(EaseTest, NamedEasesGivePennersValues) {
    // For example, OutQuad at 0.5 is 1 - 0.5² = 0.75, and InOutCubic at 0.75 is 1 - 0.5³ / 2 =
    // 0.9375.
    const struct {
        const char* name;
        Ease ease;
        float time;
        float value;
    } cases[] = {
        {"Linear", Ease::Linear, 0.3f, 0.3f},          {"InOutSine", Ease::InOutSine, 0.25f, 0.14645f},
        {"OutQuad", Ease::OutQuad, 0.5f, 0.75f},       {"InOutCubic", Ease::InOutCubic, 0.75f, 0.9375f},
        {"InQuart", Ease::InQuart, 0.5f, 0.0625f},     {"OutQuint", Ease::OutQuint, 0.5f, 0.96875f},
        {"InExpo", Ease::InExpo, 0.5f, 0.03125f},      {"InCirc", Ease::InCirc, 0.6f, 0.2f},
        {"OutBack", Ease::OutBack, 0.5f, 1.0877f},     {"OutElastic", Ease::OutElastic, 0.2f, 1.125f},
        {"OutBounce", Ease::OutBounce, 0.2f, 0.3025f}, {"OutBounce", Ease::OutBounce, 0.5f, 0.76563f},
        {"OutBounce", Ease::OutBounce, 0.8f, 0.94f},   {"OutBounce", Ease::OutBounce, 0.95f, 0.98453f},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(ParseEase(each.name), each.ease) << each.name;
        EXPECT_NEAR(Evaluate(each.ease, each.time), each.value, 1e-4) << each.name;
    }
    // The beginning of a name is no match.
    EXPECT_FALSE(ParseEase("In"));
}

TEST(CurveTest, FollowsItsKeysAndSlopesAndIsLevelOutside) {
    // A key is time, value and slope. The middle one gives no slope and is level, so a small step
    // beyond it hardly changes the value.
    const Curve curve{{0, 0, 5}, {0.2f, 0.2f}, {1, 1, 3}};
    constexpr float kStep = 1e-3f;
    EXPECT_NEAR(curve.Evaluate(kStep) / kStep, 5, 0.05);
    EXPECT_NEAR(curve.Evaluate(0.2f + kStep), 0.2f, 1e-5);
    EXPECT_NEAR((1 - curve.Evaluate(1 - kStep)) / kStep, 3, 0.05);
    EXPECT_EQ(curve.Evaluate(-1), 0);
    EXPECT_EQ(curve.Evaluate(2), 1);
    // A quarter of the way from 4 down to 0.
    EXPECT_NEAR(Curve::Linear({{0, 0}, {1, 4}, {3, 0}}).Evaluate(1.5f), 3, 1e-5);
}

TEST(SplineTest, PassesThroughItsPointsAtAnEvenPace) {
    // The doubled first point adds no length, so half the way is still the peak.
    const Spline arch({{0, 0, 0}, {0, 0, 0}, {5, 5, 0}, {10, 0, 0}});
    EXPECT_NEAR(glm::distance(arch.At(0.5f), Vec3(5, 5, 0)), 0, 1e-3);
    EXPECT_EQ(arch.At(1), Vec3(10, 0, 0));
    // Pace follows distance, not the number of points: half of 10 is 5, although the middle point
    // lies at 3.
    EXPECT_NEAR(Spline({{0, 0, 0}, {3, 0, 0}, {10, 0, 0}}).At(0.5f).x, 5, 0.05);
    // A path without length must give its point rather than divide by zero.
    EXPECT_EQ(Spline({Vec3(1), Vec3(1)}).At(0.5f), Vec3(1));
}

} // namespace
} // namespace zolvane
