/*
 * Drives a two-bone arm with one sprite through parsing, playback and drawing, and checks where
 * its quad lands after simulated time. The tests build their rigs through Show; the playback tests
 * then advance the scene with RunFor and compare the drawn centre with positions worked out from
 * kArm. Broken data is judged by the log, whose messages add up within a test.
 */
#include "engine/skeleton/Skeleton.h"

#include "support/DrawnSceneTest.h"

namespace zolvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// At rest the hand is drawn at (100, 50), the shoulder's y and the hand's own x. Track values are
// added to that pose, so an x of 80 draws it at 180.
constexpr std::string_view kArm = R"({
    "bones": [{"name": "shoulder", "position": {"y": 50}},
              {"name": "hand", "parent": "shoulder", "position": {"x": 100}}],
    "attachments": [{"bone": "hand", "sprite": "square"}],
    "animations": {
        "Turn": {"duration": 4, "tracks": [{"bone": "shoulder", "property": "rotation", "keys": [
            {"time": 0, "value": 0}, {"time": 4, "value": 360, "ease": "Linear"}]}]},
        "Reach": {"duration": 1, "tracks": [{"bone": "hand", "property": "x", "keys": [
            {"time": 0, "value": 0}, {"time": 1, "value": 80, "ease": "InQuad"}]}]}}})";

class SkeletonTest : public DrawnSceneTest {
protected:
    Skeleton& Show(std::string_view json) {
        auto& skeleton = scene.CanvasRoot().AddChild("rig").Add<Skeleton>(SkeletonData::Parse(json, "arm"));
        skeleton.SetSprites([this](std::string_view) { return square; });
        return skeleton;
    }
};

TEST_F(SkeletonTest, PlaysOnceThenLoopsWhatIsQueued) {
    Skeleton& skeleton = Show(kArm);
    skeleton.Play("Reach", Skeleton::Repeat::Once);
    skeleton.Queue("Turn", Skeleton::Repeat::Loop);
    RunFor(500ms);
    // Halfway through Reach, InQuad gives 80 * 0.5 * 0.5 = 20, hence 100 + 20.
    EXPECT_THAT(QuadCentres(), ElementsAre(IsAt(120, 50)));
    RunFor(5500ms);
    EXPECT_EQ(skeleton.CurrentAnimation(), "Turn");
    // Of the six seconds, Reach took one and Turn five, which wraps to one in its four-second
    // loop: 90 degrees, so the hand is at y 50 + 100.
    EXPECT_THAT(QuadCentres(), ElementsAre(IsAt(0, 150)));
    // The bounds are those of the rest pose, although the arm is turned by now.
    EXPECT_EQ(skeleton.Bounds(), Rect::Centred({100, 50}, square.size));
}

TEST_F(SkeletonTest, FreezesHoldsItsLastPoseAndClears) {
    Skeleton& skeleton = Show(kArm);
    skeleton.Play("Reach", Skeleton::Repeat::Once);
    skeleton.timeScale = 0;
    RunFor(500ms);
    EXPECT_THAT(QuadCentres(), ElementsAre(IsAt(100, 50)));

    skeleton.timeScale = 3;
    // Half a second at triple speed is 1.5 seconds, past the end of Reach, so the last key's 80 is
    // held.
    RunFor(500ms);
    skeleton.Play("Unknown", Skeleton::Repeat::Loop);
    EXPECT_THAT(Logged(), ElementsAre(HasSubstr("Unknown")));
    EXPECT_THAT(QuadCentres(), ElementsAre(IsAt(180, 50)));

    skeleton.Clear();
    EXPECT_THAT(QuadCentres(), ElementsAre(IsAt(100, 50)));
}

TEST_F(SkeletonTest, BadDataIsLoggedAndDrawsNothing) {
    const std::pair<std::string_view, std::string_view> damages[] = {
        {"}}}", ""},
        {R"("parent": "shoulder")", R"("parent": "hand")"},
        {R"("name": "hand")", R"("name": "shoulder")"},
        {R"("bone": "hand")", R"("bone": "foot")"},
        {R"("bone": "shoulder")", R"("bone": "foot")"},
        {"rotation", "colour"},
        {"InQuad", "Wobbly"},
        {R"("time": 4)", R"("time": -1)"},
        {R"("duration": 4)", R"("duration": 0)"},
        {R"("tracks": [)", R"("tracks": [null, )"},
        {R"("animations": {)", R"("animations": {"Empty": null, )"},
    };
    std::size_t errors = 0;
    for (const auto& [good, bad] : damages) {
        std::string json(kArm);
        // Only the first match is replaced, and there must be one: otherwise find returns npos and
        // replace throws.
        Show(json.replace(json.find(good), good.size(), bad));
        EXPECT_EQ(Logged().size(), ++errors) << bad;
    }
    EXPECT_THAT(QuadCentres(), ElementsAre());
}

} // namespace
} // namespace zolvane
