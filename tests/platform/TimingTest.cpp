/*
 * Checks how frame lengths turn into physics steps, clock time and the resuming of waits. Tests
 * feed engine.Frame chosen lengths, then compare step counts, the clock or frame numbers with
 * values worked out by hand.
 */
#include <gtest/gtest.h>

#include "CaseName.h"
#include "platform/Probe.h"

using probe::Probe;

namespace {

class TimingTest : public probe::EngineTest {};

TEST_F(TimingTest, SixtyFramesASecondGiveFivePhysicsStepsInEverySixFrames) {
    LoadOneProbe();
    int windowsOff = 0;
    // Six frames last 0.1 s, which is five steps of 0.02 s. Checking every window as well as the
    // total catches a step that slips into a neighbouring window through rounding.
    for (int window = 0; window < 1000; ++window) {
        const int before = slots.physicsSteps;
        for (int frame = 0; frame < 6; ++frame) engine.Frame(1.0 / 60.0);
        if (slots.physicsSteps - before != 5) ++windowsOff;
    }
    EXPECT_EQ(slots.physicsSteps, 5000);
    EXPECT_EQ(windowsOff, 0);
}

// The coroutine keeps copies of these pointers while it waits, so what they point to must outlive
// it.
eng::Routine RecordResume(Probe* probe, double seconds, int64_t* resumedAt) {
    co_await eng::Wait::Seconds(seconds);
    *resumedAt = eng::Time::FrameCount();
    probe->Note("Resumed");
}

struct SecondsCase {
    int fps;
    double seconds;
    int64_t framesLater;
};

class SecondsWaitTest : public probe::EngineTest, public ::testing::WithParamInterface<SecondsCase> {};

TEST_P(SecondsWaitTest, ResumesOnTheFirstFrameWhoseTimeReachesTheDelay) {
    const SecondsCase& c = GetParam();
    Probe* p = LoadOneProbe();
    int64_t resumedAt = -1;
    int64_t startedAt = -1;
    // Starting the routine from Start ties startedAt to the very frame in which the wait begins.
    p->onStart = [&](Probe& self) {
        startedAt = eng::Time::FrameCount();
        self.StartRoutine(RecordResume(&self, c.seconds, &resumedAt));
    };
    const double frame = 1.0 / c.fps;
    // Gives up after five seconds of frames; resumedAt then stays -1 and the comparison fails
    // instead of hanging.
    for (int i = 0; i < 5 * c.fps && resumedAt < 0; ++i) engine.Frame(frame);
    EXPECT_EQ(resumedAt - startedAt, c.framesLater) << c.fps << " fps, " << c.seconds << " s";
}

// At 30 fps one frame is 0.033 s, short of 0.05, and two are 0.067, hence 2. A wait of zero still
// takes one frame.
INSTANTIATE_TEST_SUITE_P(Delays, SecondsWaitTest,
                         ::testing::Values(SecondsCase{60, 1.0, 60}, SecondsCase{60, 0.5, 30}, SecondsCase{50, 0.1, 5},
                                           SecondsCase{30, 0.05, 2}, SecondsCase{60, 0.0, 1}),
                         [](const auto& info) {
                             return testsupport::CaseName(testsupport::NumberWord(info.param.seconds) + " s at " +
                                                          std::to_string(info.param.fps) + " fps");
                         });

TEST_F(TimingTest, AFrameLongerThanAThirdOfASecondIsCutToIt) {
    LoadOneProbe();
    engine.Frame(2.0);
    EXPECT_DOUBLE_EQ(eng::Time::Now(), 1.0 / 3.0);
    EXPECT_FLOAT_EQ(eng::Time::FrameDeltaTime(), static_cast<float>(1.0 / 3.0));
    EXPECT_EQ(slots.physicsSteps, 16);  // 0.333 s holds 16 whole steps
    // 0.0133 + 0.02 = 0.0333 s, enough for one more step.
    engine.Frame(0.02);
    EXPECT_EQ(slots.physicsSteps, 17);  // the left-over 0.0133 s is not lost
    // A negative length must not turn the clock back.
    engine.Frame(-1.0);
    EXPECT_DOUBLE_EQ(eng::Time::Now(), 1.0 / 3.0 + 0.02);
}

}  // namespace
