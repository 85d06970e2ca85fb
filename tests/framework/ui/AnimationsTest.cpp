/*
 * Runs tweens on a real scene node in simulated time, checking values part way through, after a
 * stop and after a pause.
 */
#include "engine/scene/Scene.h"
#include "framework/ui/AnimationController.h"
#include "framework/ui/CirclesLoadingAnimation.h"
#include "support/RuntimeTest.h"

namespace zolvane {
namespace {

class AnimationsTest : public RuntimeTest {
protected:
    Scene scene{"test", runtime.GameTimeline()};
    Node& node = scene.Root().AddChild("node");
};

TEST_F(AnimationsTest, AControllerReplaysFromItsStartAndStopPutsThingsBack) {
    // The true flag makes the move run alongside the scaling, so the whole sequence takes one
    // second, not two.
    auto& controller = node.Add<AnimationController>(std::vector<AnimationController::Step>{
        {[this] { return Tween::Scale(node, 3, 1s); }},
        {[this] { return Tween::LocalMoveX(node, 8, 1s); }, true},
    });
    int completions = 0;
    controller.OnComplete().Subscribe(owner, [&] { ++completions; });

    controller.PlayButton();
    RunFor(1s);
    controller.PlayButton();
    RunFor(500ms);
    // Half way, the eased move has covered 6 of 8. Had the replay not begun from x = 0, it would
    // read 8.
    EXPECT_NEAR(node.LocalPosition().x, 6, 1e-3);

    // Stopping restores the scale to 1 and does not count as a completion.
    controller.Stop();
    RunFor(1s);
    EXPECT_EQ(node.LocalScale().x, 1);
    EXPECT_EQ(completions, 1);

    controller.PlayButton();
    RunFor(1s);
    EXPECT_EQ(completions, 2);
}

TEST_F(AnimationsTest, CirclesFadeInTurnUntilPaused) {
    auto& first = node.Add<Graphic>();
    auto& second = node.Add<Graphic>();
    auto& loading = node.Add<CirclesLoadingAnimation>(std::vector{&first, &second}, 1s);
    loading.Play();
    RunFor(1750ms);
    loading.Pause();
    // Time goes on while paused, so a fade still running would show in the alphas.
    RunFor(500ms);
    EXPECT_EQ(first.color.a, 1);
    EXPECT_LT(second.color.a, 0.5f);
}

} // namespace
} // namespace zolvane
