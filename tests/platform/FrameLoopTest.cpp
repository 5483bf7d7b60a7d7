/*
 * Runs the frame loop with simulated and real clocks and records the frame times it hands out. The
 * frame callback returns whether to go on, and the end callback counts how often the loop
 * finishes.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/FrameLoop.h"

namespace {

TEST(FrameLoop, ASimulatedClockRunsEveryFrameHereAndEndsOnce) {
    std::vector<double> frames;
    int ended = 0;
    const bool ranHere = eng::FrameLoop::Run(
        eng::FrameClock{false, 50},
        [&frames](double seconds) {
            // The time is noted before the answer is given, so the frame that returns false still
            // counts: the third call ends the loop with three entries.
            frames.push_back(seconds);
            return frames.size() < 3;
        },
        [&ended, &frames] {
            ++ended;
            EXPECT_EQ(frames.size(), 3u) << "after the last frame";
        });
    EXPECT_TRUE(ranHere);
    EXPECT_EQ(ended, 1);
    // A simulated clock at 50 frames a second gives exactly 1 / 50 = 0.02 each time.
    EXPECT_EQ(frames, (std::vector<double>{0.02, 0.02, 0.02}));
}

TEST(FrameLoop, ADesktopRealClockRunsHereTooWithMeasuredFrames) {
    std::vector<double> frames;
    int ended = 0;
    const bool ranHere = eng::FrameLoop::Run(
        eng::FrameClock{true, 60},
        [&frames](double seconds) {
            frames.push_back(seconds);
            return frames.size() < 4;
        },
        [&ended] { ++ended; });
    EXPECT_TRUE(ranHere);
    EXPECT_EQ(ended, 1);
    ASSERT_EQ(frames.size(), 4u);
    // Measured times vary from run to run, so only their sign is checked.
    for (double seconds : frames) EXPECT_GE(seconds, 0.0);
}

TEST(FrameLoop, PausingALoopThatRunsHereChangesNothing) {
    eng::FrameLoop::Pause();
    int frames = 0;
    eng::FrameLoop::RunHere(eng::FrameClock{false, 60}, [&frames](double) { return ++frames < 5; });
    eng::FrameLoop::Resume();
    EXPECT_EQ(frames, 5);
}

}  // namespace
