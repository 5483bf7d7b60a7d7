/*
 * Feeds timed speeds to a SpeedHistory and reads them back at other times, checking the blend
 * between two steps, the hold outside the stored span and the dropping of old steps.
 */
#include <gtest/gtest.h>

#include "car/SpeedHistory.h"

namespace {

struct AtCase {
    double at;
    float speed;
};

TEST(SpeedHistory, InterpolatesBetweenStepsAndHoldsAtBothEnds) {
    SpeedHistory history;
    history.Add(1.00, 100.0f);
    history.Add(1.02, 104.0f);
    history.Add(1.04, 110.0f);
    // At 1.015 s, three quarters of the way from 100 to 104, the answer is 103.
    const AtCase cases[] = {{0.5, 100.0f},  {1.00, 100.0f}, {1.01, 102.0f}, {1.015, 103.0f},
                            {1.02, 104.0f}, {1.03, 107.0f}, {1.04, 110.0f}, {9.0, 110.0f}};
    for (const AtCase& c : cases) EXPECT_NEAR(history.At(c.at), c.speed, 1e-4f) << "at " << c.at;
    EXPECT_DOUBLE_EQ(history.LastTime(), 1.04);
}

// A third of a second of steps is kept, the longest frame the engine runs; older ones go.
TEST(SpeedHistory, KeepsTheLastTwentySteps) {
    SpeedHistory history;
    for (int step = 0; step < 25; ++step) history.Add(0.02 * step, static_cast<float>(step));
    // Of steps 0 to 24, steps 5 to 24 remain, so time 0 gets the oldest kept speed, 5.
    EXPECT_FLOAT_EQ(history.At(0.0), 5.0f);
    EXPECT_FLOAT_EQ(history.At(0.02 * 5.5), 5.5f);
    EXPECT_FLOAT_EQ(history.At(0.48), 24.0f);
}

TEST(SpeedHistory, WithoutStepsKnowsNothing) {
    const SpeedHistory history;
    EXPECT_TRUE(history.Empty());
    EXPECT_FLOAT_EQ(history.At(1.0), 0.0f);
}

}  // namespace
