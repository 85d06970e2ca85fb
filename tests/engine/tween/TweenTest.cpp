/*
 * Checks tweens and sequences by running game time in steps and comparing a float or a node with
 * the value due at that moment. Callbacks write notes, whose order shows what ran, and how often.
 * Tweens belong to an owner, either the fixture's or the node they move, and the tests on killing,
 * completing and destroying rely on that difference.
 */
#include "engine/scene/Scene.h"
#include "engine/tween/Sequence.h"
#include "support/RuntimeTest.h"

namespace zolvane {
namespace {

using testing::ElementsAre;

constexpr float kClose = 1e-3f;

class TweenTest : public RuntimeTest {
protected:
    // Linear easing lets the expected values be read straight from the elapsed time.
    Tween Linear(float to, Seconds duration) { return Tween::Field(owner, value, to, duration).SetEase(Ease::Linear); }

    std::function<void()> Note(std::string note) {
        return [this, note] { notes.push_back(note); };
    }

    float value = 0;
    std::vector<std::string> notes;
    Scene scene{"test", runtime.GameTimeline()};
    Node& node = scene.Root().AddChild("node");
};

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEndsExactlyOnTime) {
    const Tween tween = Tween::Field(owner, value, 0.1f, 1s).SetDelay(500ms).OnComplete(Note("done"));
    RunFor(400ms);
    // Changed during the delay, so the tween must start from 100.1. Halfway through its second the
    // default ease has covered 0.75 of the way to 0.1, which leaves 25.1, while the elapsed share
    // counts plain time.
    value = 100.1f;
    RunFor(600ms);
    EXPECT_NEAR(value, 25.1f, kClose);
    EXPECT_NEAR(tween.ElapsedShare(), 0.5f, kClose);

    RunFor(500ms);
    EXPECT_EQ(value, 0.1f);
    EXPECT_FALSE(tween.IsActive());
    // A finished tween is gone unless it is reusable, so this does nothing and "done" is noted
    // once.
    tween.Restart();
    RunFor(2s);
    EXPECT_THAT(notes, ElementsAre("done"));
}

TEST_F(TweenTest, Loops) {
    Linear(10, 1s).SetLoops(2, LoopType::BackAndForth);
    RunFor(1200ms);
    // 0.2 seconds into the way back from 10.
    EXPECT_NEAR(value, 8, kClose);
    RunFor(1s);
    EXPECT_EQ(value, 0);

    const Tween endless = Linear(10, 1s).SetLoops(kForever);
    Sequence(owner).AppendCallback([] {}).SetLoops(kForever); // Takes no time, and must not hang the frame.
    // Has no effect, as an endless tween has no end to jump to. After 5.2 seconds it is 0.2 into
    // its sixth round, at 2.
    endless.Complete();
    RunFor(5200ms);
    EXPECT_NEAR(value, 2, kClose);
}

TEST_F(TweenTest, AReusableOnePausesRewindsAndRestartsFromItsFirstStart) {
    const Tween tween = Linear(10, 1s).SetReusable();
    RunFor(2s);
    // Goes back to the 0 read at first. Reading the start again would give 10, and the value would
    // never move.
    tween.Restart();
    RunFor(500ms);
    tween.Pause();
    RunFor(1s);
    EXPECT_NEAR(value, 5, kClose);
    tween.Rewind();
    RunFor(1s);
    EXPECT_EQ(value, 0);
}

TEST_F(TweenTest, KillsAndCompletesByOwner) {
    Tween::Scale(node, 3, 1s).OnKill(Note("killed")).OnComplete(Note("wrong"));
    const Tween other = Linear(1, 1s);
    EXPECT_TRUE(Tween::IsAnyPlaying(node));
    // Spares the other tween, which belongs to the fixture's owner.
    Tween::KillAll(node);
    EXPECT_FALSE(Tween::IsAnyPlaying(node));

    Tween::LocalMoveX(node, 7, 1s).SetDelay(1s).OnKill(Note("wrong")).OnComplete(Note("completed"));
    // Jumps to the end even during the delay, and reports completion but no kill.
    Tween::CompleteAll(node);
    EXPECT_EQ(node.LocalPosition().x, 7);
    EXPECT_EQ(node.LocalScale().x, 1);
    EXPECT_TRUE(other.IsPlaying());
    EXPECT_THAT(notes, ElementsAre("killed", "completed"));
}

TEST_F(TweenTest, ACallbackMayDestroyTheOwner) {
    struct Target : Owner {
        float value = 0;
    };
    auto target = std::make_unique<Target>();
    // The first callback frees the float that the next part would write to. Nothing after it may
    // run, not even OnKill. Zero durations put every step into the same frame.
    Sequence(*target)
        .AppendCallback([&] { target.reset(); })
        .Append(Tween::Field(*target, target->value, 1, 0s))
        .AppendCallback(Note("late"))
        .OnKill(Note("late"))
        .OnComplete(Note("late"));
    Tween::Scale(node, 2, 0s).OnUpdate([&] { node.Destroy(); }).OnComplete(Note("late"));
    RunFrames(2);
    EXPECT_FALSE(target);
    EXPECT_THAT(notes, ElementsAre());
}

TEST_F(TweenTest, ACallbackMayRestartOrCompleteItsOwnSequence) {
    Sequence sequence(owner);
    // On the first pass one note exists, so it restarts. On the second there are two, so it
    // completes: that runs "last", takes the hour-long tween to its end and notes "done", without
    // calling this again.
    const auto steer = [&] { notes.size() == 1 ? sequence.Restart() : sequence.Complete(); };
    sequence.AppendCallback(Note("first")).AppendInterval(100ms).AppendCallback(steer);
    sequence.AppendCallback(Note("last")).Append(Linear(1, 1h)).OnComplete(Note("done"));
    RunFor(1s);
    EXPECT_THAT(notes, ElementsAre("first", "first", "last", "done"));
    EXPECT_EQ(value, 1);
}

// Taken by value, so the coroutine keeps its own copy while it is suspended.
Task<> AwaitTween(Owner&, Tween tween) {
    co_await tween;
}

TEST_F(TweenTest, AFlowWaitsUntilItCompletesOrIsKilled) {
    const Tween doomed = Linear(1, 1h);
    const Task<> first = AwaitTween(owner, Linear(1, 100ms));
    const Task<> second = AwaitTween(owner, doomed);
    // Frames last a sixtieth of a second, so five end before 100 ms and the sixth completes the
    // first tween just as the second is killed.
    RunFrames(5);
    EXPECT_TRUE(first.IsRunning());
    doomed.Kill();
    RunFrames(1);
    EXPECT_FALSE(first.IsRunning());
    EXPECT_FALSE(second.IsRunning());
}

TEST_F(TweenTest, ASequenceLaysOutItsPartsAndRepeatsThemEachLoop) {
    // The value moves in seconds 0 to 1 and 2 to 3. The joined move starts along with the part
    // before it and runs from 2 to 4, so a loop takes 4 seconds. At 2.5 the value is 20 and x is
    // 1.
    Sequence(owner)
        .Append(Linear(10, 1s))
        .AppendInterval(1s)
        .Append(Linear(30, 1s))
        .Join(Tween::LocalMoveX(node, 4, 2s).SetEase(Ease::Linear))
        .AppendCallback(Note("end"))
        .InsertCallback(0s, Note("start"))
        .SetLoops(2);
    for (int loop = 0; loop < 2; ++loop) {
        RunFor(500ms);
        EXPECT_NEAR(value, 5, kClose);
        // Holds in the second loop too, so the node has been put back.
        EXPECT_EQ(node.LocalPosition().x, 0);
        RunFor(2s);
        EXPECT_NEAR(value, 20, kClose);
        EXPECT_NEAR(node.LocalPosition().x, 1, kClose);
        RunFor(1500ms);
    }
    EXPECT_THAT(notes, ElementsAre("start", "end", "start", "end"));
    EXPECT_FALSE(Tween::IsAnyPlaying(node));
}

TEST_F(TweenTest, ASequenceHasItsOwnEaseAndCanRunBackwards) {
    Sequence(owner)
        .Append(Linear(10, 1s))
        .AppendCallback(Note("middle"))
        .Append(Linear(30, 1s))
        .SetEase(Ease::InQuad)
        .SetLoops(2, LoopType::BackAndForth);
    // Half the time is a quarter of the way with InQuad, so the sequence stands at 0.5 of its 2
    // seconds. The way back passes the same point at 3 seconds, and doesn't call the callback
    // again.
    RunFor(1s);
    EXPECT_NEAR(value, 5, kClose);
    RunFor(2s);
    EXPECT_NEAR(value, 5, kClose);
    RunFor(1s);
    EXPECT_EQ(value, 0);
    EXPECT_THAT(notes, ElementsAre("middle"));
}

TEST_F(TweenTest, ASequenceGoesOnWithoutAPartWhoseOwnerIsGone) {
    // The sequence belongs to the fixture's owner, so losing the node costs it one part and not
    // its life.
    Sequence(owner).Append(Tween::Scale(node, 2, 1s)).Append(Linear(1, 1s));
    RunFrames(1);
    node.Destroy();
    scene.LateUpdate();
    RunFor(2s);
    EXPECT_EQ(value, 1);
}

TEST_F(TweenTest, APunchSwingsBothWaysAndReturnsExactly) {
    node.SetLocalPosition({3, 0, 0});
    float least = 3;
    float most = 3;
    Tween::PunchPosition(node, {20, 0, 0}, 500ms).OnUpdate([&] {
        least = std::min(least, node.LocalPosition().x);
        most = std::max(most, node.LocalPosition().x);
    });
    RunFor(500ms);
    // From 3 the first swing goes 20 up and the next 16 down.
    EXPECT_NEAR(most, 23, 0.5);
    EXPECT_NEAR(least, -13, 0.5);
    EXPECT_EQ(node.LocalPosition().x, 3);
}

TEST_F(TweenTest, RotatesTheShortWayOrAllTheWay) {
    Node& spinner = scene.Root().AddChild("spinner");
    Tween::RotateZ(node, 300, 1s).SetEase(Ease::Linear);
    Tween::RotateBeyond360(spinner, {0, 0, 960}, 1s).SetEase(Ease::Linear);
    RunFor(500ms);
    // 300 degrees is nearest by way of -60, so half is -30. The spinner takes the full 960, and
    // half of that is 480, or 120 past one turn.
    EXPECT_NEAR(node.LocalEuler().z, -30, 0.01);
    EXPECT_NEAR(spinner.LocalEuler().z, 120, 0.01);
}

TEST_F(TweenTest, TravelsAtASpeedAndAlongAPathFacingAhead) {
    const Tween move = Tween::MoveAtSpeed(node, {3, 4, 0}, 10);
    // A distance of 5 at speed 10 takes half a second, which is 30 frames.
    RunFrames(29);
    EXPECT_TRUE(move.IsPlaying());
    RunFrames(1);
    EXPECT_FALSE(move.IsPlaying());

    Tween::Path(node, {{6, 8, 0}, {9, 12, 0}}, 1s, 0.02f);
    RunFor(1s);
    EXPECT_EQ(node.WorldPosition(), Vec3(9, 12, 0));
    // The path goes on straight from (3, 4), so the node's z axis must point along (0.6, 0.8),
    // even at the end where nothing lies ahead.
    EXPECT_NEAR(glm::distance(node.WorldRotation() * Vec3(0, 0, 1), Vec3(0.6f, 0.8f, 0)), 0, 0.01);
}

} // namespace
} // namespace zolvane
