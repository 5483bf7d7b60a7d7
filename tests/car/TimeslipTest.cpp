#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "car/Timeslip.h"

namespace {

constexpr double STEP = 0.02;

// A car pulling a steady `accel` m/s² from the line, sampled every physics step for `steps`.
Timeslip SteadyPull(double accel, int steps) {
    Timeslip slip;
    for (int i = 0; i <= steps; ++i) {
        const double t = i * STEP;
        slip.Sample(t, static_cast<float>(0.5 * accel * t * t), static_cast<float>(accel * t * 3.6));
    }
    return slip;
}

// The speed rising 1 km/h a step from 0 at green: v km/h at v * 0.02 s.
Timeslip RisingOneKmhAStep(int toKmh) {
    Timeslip slip;
    for (int v = 0; v <= toKmh; ++v) slip.Sample(v * STEP, static_cast<float>(v), static_cast<float>(v));
    return slip;
}

}  // namespace

TEST(TimeslipTest, MarksAndHundredAreTimedBetweenTheStepsAroundThem) {
    const Timeslip slip = SteadyPull(10.0, 400);  // 8 s, 320 m
    const TimeslipFigures& f = slip.Figures();
    ASSERT_TRUE(f.zeroTo100);
    EXPECT_NEAR(*f.zeroTo100, (100.0 / 3.6) / 10.0, 1e-4);
    ASSERT_EQ(f.splits.size(), 3u);
    const double marks[] = {18.288, 100.584, 201.168};
    const char* names[] = {"60 ft", "330 ft", "1/8 mile"};
    for (size_t i = 0; i < 3; ++i) {
        const double t = std::sqrt(2.0 * marks[i] / 10.0);
        EXPECT_EQ(f.splits[i].name, names[i]);
        EXPECT_DOUBLE_EQ(f.splits[i].metres, marks[i]);
        EXPECT_NEAR(f.splits[i].seconds, t, 1e-4) << names[i];
        EXPECT_NEAR(f.splits[i].kmh, 10.0 * t * 3.6, 0.01) << names[i];
    }
}

TEST(TimeslipTest, AStripThatEndsShortTimesOnlyTheMarksItReachedAndNothingAfterTheRamp) {
    Timeslip slip = SteadyPull(10.0, 300);  // 6 s, 180 m: short of the 1/8 mile
    slip.Ramp(6.02, 181.0f, 216.7f, 215.0f);
    slip.Sample(6.04, 250.0f, 230.0f);  // past the ramp the car rides a path: no more strip
    const TimeslipFigures& f = slip.Figures();
    EXPECT_EQ(f.splits.size(), 2u);
    ASSERT_TRUE(f.stripSeconds && f.trapKmh);
    EXPECT_DOUBLE_EQ(*f.stripSeconds, 6.02);
    EXPECT_FLOAT_EQ(*f.trapKmh, 215.0f);
}

TEST(TimeslipTest, AShiftIsTimedAgainstTheNearestEdgeOfItsWindow) {
    const Timeslip slip = RisingOneKmhAStep(60);  // 50 km/h a second
    struct Case {
        double at;
        float kmh;
        std::optional<int> ms;
    };
    // Window 45–55 km/h: at either edge inside (0); 1 km/h under the lower edge is one step
    // (20 ms) early at the pace of the last steps; 1 km/h over the upper edge was reached
    // one step after the car passed it (20 ms late); 5 over, five steps.
    for (const Case& c : {Case{0.90, 45.0f, 0}, Case{1.10, 55.0f, 0}, Case{1.00, 50.0f, 0}, Case{0.88, 44.0f, -20},
                          Case{1.12, 56.0f, 20}, Case{1.20, 60.0f, 100}})
        EXPECT_EQ(slip.OffsetMs(c.at, c.kmh, 45.0f, 55.0f), c.ms) << c.kmh << " km/h";
}

TEST(TimeslipTest, OffsetsOfShiftsFarFromAnyCrossing) {
    Timeslip never;  // always over the window since green
    never.Sample(0.0, 0.0f, 80.0f);
    never.Sample(0.02, 1.0f, 81.0f);
    EXPECT_EQ(never.OffsetMs(0.02, 81.0f, 45.0f, 55.0f), 20) << "late by all the race so far";
    Timeslip coasting;  // under the window and losing speed: no way to say when it would arrive
    coasting.Sample(0.0, 0.0f, 40.0f);
    coasting.Sample(0.02, 1.0f, 39.0f);
    EXPECT_EQ(coasting.OffsetMs(0.02, 39.0f, 45.0f, 55.0f), std::nullopt);
    EXPECT_EQ(Timeslip().OffsetMs(0.0, 0.0f, 45.0f, 55.0f), std::nullopt) << "no sample yet";
}

TEST(TimeslipTest, ShiftsKeepTheLastSamplesTimeAndOnlyRatedOnesAnOffset) {
    Timeslip slip;
    TimeslipShift atLights{.from = 0, .gear = 1, .accepted = true, .kmh = 0.0f, .rating = "none"};
    slip.Shift(atLights);
    Timeslip rising = RisingOneKmhAStep(56);
    TimeslipShift late{.from = 1, .gear = 2, .kmh = 56.0f, .windowLow = 45.0f, .windowHigh = 55.0f, .rating = "late"};
    rising.Shift(late);
    TimeslipShift refused{.from = 2,
                          .gear = 5,
                          .accepted = false,
                          .kmh = 56.0f,
                          .windowLow = 45.0f,
                          .windowHigh = 55.0f,
                          .rating = "refused"};
    rising.Shift(refused);
    EXPECT_EQ(slip.Figures().shifts.at(0).seconds, std::nullopt);
    EXPECT_EQ(slip.Figures().shifts.at(0).ms, std::nullopt);
    const auto& shifts = rising.Figures().shifts;
    EXPECT_DOUBLE_EQ(shifts.at(0).seconds.value(), 1.12);
    EXPECT_EQ(shifts.at(0).ms, 20);
    EXPECT_EQ(shifts.at(1).ms, std::nullopt);
}

TEST(TimeslipTest, TheRaceEndsOnceWonOrLost) {
    Timeslip won = SteadyPull(10.0, 10);
    won.End(27.38, true);
    won.End(30.0, false);
    EXPECT_TRUE(won.Figures().won);
    EXPECT_EQ(won.Figures().raceSeconds, 27.38);
    EXPECT_EQ(won.Figures().blownSeconds, std::nullopt);
    Timeslip lost;
    lost.End(8.32, false);
    EXPECT_FALSE(lost.Figures().won);
    EXPECT_EQ(lost.Figures().blownSeconds, 8.32);
}
