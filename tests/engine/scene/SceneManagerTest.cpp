/*
 * Loads scenes that take a second to build and checks when they replace the current one. A Witness
 * in each scene writes down when it is enabled and disabled, which makes the switch visible in a
 * shared list of events. The fixture starts with a scene called first already in place.
 */
#include "engine/scene/SceneManager.h"

#include "engine/core/Waits.h"
#include "support/RuntimeTest.h"

namespace zolvane {
namespace {

using testing::ElementsAre;

class Witness : public Component {
public:
    Witness(Node& node, std::vector<std::string>& events) : Component(node), _events(events) {}

private:
    void OnEnable() override { _events.push_back("+" + GetNode().Name()); }
    void OnDisable() override { _events.push_back("-" + GetNode().Name()); }

    std::vector<std::string>& _events;
};

Task<> BuildSlowly(Node& root, std::vector<std::string>& events, bool fail) {
    // Added before the wait, so a scene activated half built would show up among the events.
    root.Add<Witness>(events);
    co_await Delay(1s);
    if (fail)
        throw std::runtime_error("no art");
}

class SceneManagerTest : public RuntimeTest {
protected:
    SceneManagerTest() {
        scenes.Load("first", Builder());
        // Twice the building time, so every test begins with the event +first.
        RunFor(2s);
    }

    // Loaded scenes are switched in at the start of a frame. RunFor in the constructor gets here
    // too, as the object is already a SceneManagerTest by then.
    void RunFrame() override {
        scenes.ActivateLoaded();
        RuntimeTest::RunFrame();
    }

    SceneManager::Builder Builder(bool fail = false) {
        return [this, fail](Scene& scene) { return BuildSlowly(scene.Root(), events, fail); };
    }

    // Declared before the scenes, so it outlives the witnesses that refer to it.
    std::vector<std::string> events;
    SceneManager scenes;
};

TEST_F(SceneManagerTest, ASceneAppearsOnlyWhenBothBuiltAndAllowed) {
    const auto held = scenes.LoadInBackground("second", Builder());
    RunFor(2s);
    EXPECT_TRUE(held->isBuilt);
    EXPECT_THAT(events, ElementsAre("+first"));

    // Set while the second scene is still waiting, which must have the new size once it appears.
    scenes.SetScreen({{800, 600}});
    held->allowActivation = true;
    RunFrame();
    EXPECT_THAT(events, ElementsAre("+first", "-first", "+second"));
    EXPECT_EQ(scenes.Current().GetScreen().pixels, Vec2(800, 600));

    scenes.Load("third", Builder());
    // Half the building time: allowed to activate, but not yet built.
    RunFor(0.5s);
    EXPECT_EQ(scenes.Current().Root().Name(), "second");
}

TEST_F(SceneManagerTest, ADroppedOrFailedLoadLeavesTheCurrentScene) {
    scenes.Load("dropped", Builder());
    // This request replaces the one before it, whose scene must leave no trace in the events.
    scenes.Load("failing", Builder(true));
    RunFor(2s);
    EXPECT_THAT(events, ElementsAre("+first"));
    EXPECT_THAT(Logged(), ElementsAre(testing::HasSubstr("no art")));
}

} // namespace
} // namespace zolvane
