/*
 * Checks a scene's layout, the life of its components and the state passed down its tree. Probes
 * append a letter for each callback to a shared trace, so one string shows both what ran and in
 * which order. The fixture's RunFrame puts the scene's update before the runtime's frame and its
 * late update after it.
 */
#include "engine/scene/Scene.h"

#include "engine/core/Waits.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/CanvasGroup.h"
#include "support/RuntimeTest.h"

namespace zolvane {
namespace {

MATCHER_P3(IsNear, x, y, z, "") {
    *result_listener << "(" << arg.x << ", " << arg.y << ", " << arg.z << ")";
    return glm::distance(arg, Vec3(x, y, z)) < 1e-2f;
}

// Writes + and - when enabled and disabled, s on start and u on update.
class Probe : public Component {
public:
    Probe(Node& node, std::string& trace) : Component(node), _trace(trace) {}
    std::function<void()> onUpdate = [] {};

private:
    void OnEnable() override { _trace += "+"; }
    void OnDisable() override { _trace += "-"; }
    void Start() override { _trace += "s"; }
    void Update(Seconds) override {
        _trace += "u";
        onUpdate();
    }

    std::string& _trace;
};

class SceneTest : public RuntimeTest {
protected:
    void RunFrame() override {
        scene.Update();
        RuntimeTest::RunFrame();
        scene.LateUpdate();
    }

    // Declared before the scene, so it outlives the probes that write to it.
    std::string trace;
    Scene scene{"Test", runtime.GameTimeline()};
};

TEST_F(SceneTest, AnchoredRectanglesFollowTheWindow) {
    Node& panel = scene.CanvasRoot().AddChild("Panel").Stretch({.left = 100, .top = 50});
    Node& corner = panel.AddChild("Corner", {-60, -60}, {120, 120}, Anchors::TopRight());
    // The canvas is 1080 x 2340 about its centre, so the panel's top right corner is at (540,
    // 1120) and the node 60 inside it. 120 canvas units make one world unit, and the canvas lies
    // at z = 100.
    EXPECT_THAT(corner.WorldPosition(), IsNear(480 / 120.0f, 1060 / 120.0f, 100));

    scene.SetScreen({{2340, 1170}});
    // The height stays 2340 and the width becomes 4680, less the margins of 100 and 50.
    EXPECT_EQ(panel.Size(), Vec2(4580, 2290));
    // At half a pixel per unit, the top margin of 50 puts the corner 25 pixels down, at the right
    // edge.
    const Vec2 pixel = scene.MainCamera().WorldToScreen(corner.WorldBounds().max, scene.GetScreen());
    EXPECT_THAT(Vec3(pixel, 0), IsNear(2340, 25, 0));
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPose) {
    Node& leaning = scene.CanvasRoot().AddChild("Leaning").SetLocalEuler({15, 0, 0}).SetLocalScale(45);
    Node& node = scene.CanvasRoot().AddChild("Node").SetLocalPosition({120, 240, -360}).SetLocalEuler({20, 130, -40});
    node.SetParent(leaning);
    // 120, 240 and -360 over 120 give 1, 2 and -3, the last counted from the canvas at 100.
    EXPECT_THAT(node.WorldPosition(), IsNear(1, 2, 97));
    EXPECT_THAT(ToEuler(node.WorldRotation()), IsNear(20, 130, -40));
    EXPECT_THAT(node.WorldScale() * 120.0f, IsNear(1, 1, 1));
    // A node cannot go below its own descendant, as that would close a circle.
    EXPECT_THROW(leaning.SetParent(node), std::logic_error);
}

TEST_F(SceneTest, ComponentsLiveOnlyInAnActiveTree) {
    Node& parent = scene.Root().AddChild("Parent");
    Probe& probe = parent.AddChild("Child").Add<Probe>(trace);
    RunFrame();
    scene.Activate();
    RunFrames(2);
    parent.SetActive(false);
    probe.SetEnabled(false);
    parent.SetActive(true);
    RunFrame();
    probe.SetEnabled(true);
    RunFrame();
    // Nothing is written before the scene is active. Disabled while its parent is off, the probe
    // stays silent when the parent returns, and enabling it again brings + but no second s.
    EXPECT_EQ(trace, "+suu-+u");
}

TEST_F(SceneTest, ANodeMayDestroyItselfAndItsNeighboursMidFrame) {
    scene.Activate();
    Node& parent = scene.Root().AddChild("Parent");
    Probe& first = parent.AddChild("First").Add<Probe>(trace);
    Probe& second = parent.AddChild("Second").Add<Probe>(trace);
    first.onUpdate = [&] { parent.Destroy(); };
    CallNextFrame(second, [&] { trace += "late"; });
    RunFrames(3);
    // The first probe destroys the parent during its update, so the second is disabled without
    // having started, and its pending call is dropped.
    EXPECT_EQ(trace, "++su--");
}

TEST_F(SceneTest, GroupsAndCanvasesPassTheirStateDown) {
    scene.Activate();
    Node& outer = scene.CanvasRoot().AddChild("Outer");
    outer.Add<CanvasGroup>(0.5f).blocksRaycasts = false;
    Canvas& canvas = outer.Add<Canvas>(Sorting{2, 7});
    const CanvasGroup& inner = outer.AddChild("Inner").Add<CanvasGroup>(0.5f);
    // Stays empty if the walk does not reach the inner group, as happens below once the canvas is
    // hidden.
    const auto seenByInner = [&] {
        std::optional<Inherited> seen;
        scene.Walk([&](Component& component, const Inherited& inherited) {
            if (&component == &inner)
                seen = inherited;
        });
        return seen;
    };
    ASSERT_TRUE(seenByInner());
    // The two groups multiply: 0.5 * 0.5.
    EXPECT_EQ(seenByInner()->alpha, 0.25f);
    EXPECT_EQ(seenByInner()->sorting, (Sorting{2, 7}));
    EXPECT_FALSE(seenByInner()->blocksRaycasts);
    canvas.visible = false;
    EXPECT_FALSE(seenByInner());
}

} // namespace
} // namespace zolvane
