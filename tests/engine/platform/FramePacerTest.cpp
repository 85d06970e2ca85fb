/*
 * Feeds made-up times to a FramePacer, so no test has to wait.
 */
#include "engine/platform/FramePacer.h"

#include <gtest/gtest.h>

namespace zolvane {
namespace {

const FramePacer::TimePoint kStart(1h);

TEST(FramePacerTest, LateWakeUpsDoNotLowerTheRate) {
    FramePacer pacer;
    int frames = 0;
    // Each wake-up is 3 ms late. Were the next frame counted from there, the delays would add up
    // and leave about 508 frames.
    for (auto now = kStart; now < kStart + 10s; now = pacer.NextFrameDue() + 3ms, ++frames)
        pacer.BeginFrame(now);
    EXPECT_NEAR(frames, 600, 1);
}

TEST(FramePacerTest, NeitherAStallNorAPauseIsCaughtUpWith) {
    FramePacer pacer;
    pacer.BeginFrame(kStart);
    EXPECT_EQ(pacer.BeginFrame(kStart + 5s), FramePacer::kLongestFrame);
    // The schedule moves past the stall instead of offering the missed frames.
    EXPECT_GT(pacer.NextFrameDue(), kStart + 5s);

    pacer.Reset();
    EXPECT_EQ(pacer.BeginFrame(kStart + 1h), kFrameTime);
}

} // namespace
} // namespace zolvane
