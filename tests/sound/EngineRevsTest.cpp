/*
 * Checks how a simulated engine's tone follows the car's state over time. Each test builds an
 * EngineState, holds it still while Settle steps an EngineRevs through it, then compares the last
 * tone written with the expected revs, load, level, limiter or crackle. The EngineRevs carries its
 * revs from one Settle call to the next, so tests about a change reuse one object, and tests about
 * a steady state make a new one per case.
 */
#include "sound/EngineRevs.h"

#include <gtest/gtest.h>

#include "data/CarRankData.h"

// The revs of the player's engine as the car's state moves them, stepped a frame at a time.
namespace {

constexpr float FRAME = 1.0f / 60.0f;

CarRankData Gear(float minSpeed, float top) {
    CarRankData bands;
    bands.minSpeed = minSpeed;
    bands.maxSpeed = top;
    return bands;
}

const CarRankData FIRST = Gear(0.0f, 65.0f);
const CarRankData SECOND = Gear(20.0f, 100.0f);

// The tone after `seconds` in `state`.
eng::EngineTone Settle(EngineRevs& revs, const EngineState& state, float seconds = 1.0f) {
    eng::EngineTone tone;
    // Only the last step's tone survives the loop. A quarter of a second is about 15 steps, so
    // short runs catch the revs still moving.
    for (float t = 0.0f; t < seconds; t += FRAME) revs.Step(state, FRAME, tone);
    return tone;
}

EngineState OnTheStrip(int gear, const CarRankData* bands, float kmh, float drive = 1.0f) {
    EngineState state;
    state.phase = GamePhase::Play;
    state.gear = gear;
    // The state keeps only the pointer, so the bands must outlive it, as the namespace constants
    // do.
    state.bands = bands;
    state.speed = kmh;
    state.drive = drive;
    return state;
}

}  // namespace

// The revs are a fraction of the top speed, with the gear's minimum left out: 52 in second gives
// 52 / 100 = 0.52. At 5 in first the share is only about 0.08, so the clutch slip value holds
// instead.
TEST(EngineRevs, OnItsWheelsTheEngineRevsAsTheSpeedsShareOfTheGearsTopSpeed) {
    const struct {
        int gear;
        const CarRankData* bands;
        float kmh, revs;
    } cases[] = {{1, &FIRST, 52.0f, 0.8f},
                 {1, &FIRST, 32.5f, 0.5f},
                 {2, &SECOND, 52.0f, 0.52f},
                 {2, &SECOND, 90.0f, 0.9f},
                 {1, &FIRST, 5.0f, EngineRevs::CLUTCH_SLIP}};
    for (const auto& c : cases) {
        EngineRevs revs;
        const eng::EngineTone tone = Settle(revs, OnTheStrip(c.gear, c.bands, c.kmh));
        EXPECT_NEAR(tone.rpm, c.revs, 0.01f) << "gear " << c.gear << " at " << c.kmh;
        EXPECT_FALSE(tone.limiter);
        EXPECT_FLOAT_EQ(tone.load, 1.0f);
    }
}

TEST(EngineRevs, AShiftUpDropsTheRevsWithinAFewFramesAndTheTopSpeedHitsTheLimiter) {
    EngineRevs revs;
    EXPECT_NEAR(Settle(revs, OnTheStrip(1, &FIRST, 50.0f)).rpm, 50.0f / 65.0f, 0.01f);
    const eng::EngineTone shifted = Settle(revs, OnTheStrip(2, &SECOND, 50.0f), 0.25f);
    EXPECT_NEAR(shifted.rpm, 0.5f, 0.02f);
    // 99.8 / 100 is just short of the top, and the limiter is expected even with no drive.
    const eng::EngineTone atTop = Settle(revs, OnTheStrip(2, &SECOND, 99.8f, 0.0f));
    EXPECT_TRUE(atTop.limiter);
    EXPECT_NEAR(atTop.rpm, 1.0f, 0.01f);
}

TEST(EngineRevs, EachStretchOfTheRaceHasItsOwnNote) {
    EngineState idle;
    EngineState lights = idle;
    lights.phase = GamePhase::Start;
    lights.gear = 1;
    lights.bands = &FIRST;
    EngineState coasting = OnTheStrip(2, &SECOND, 60.0f, 0.0f);
    coasting.phase = GamePhase::GameOver;
    EngineState jump = OnTheStrip(3, &SECOND, 150.0f, 0.0f);
    jump.ridingPath = true;
    // The copy keeps ridingPath set, so this case also proves that the perform phase wins over the
    // jump.
    EngineState perform = jump;
    perform.phase = GamePhase::Perform;
    const struct {
        const char* stretch;
        EngineState state;
        float revs, load, level;
        bool pops;
    } cases[] = {
        {"neutral at the line", idle, EngineRevs::IDLE, 0.1f, 1.0f, false},
        {"in gear at the lights", lights, EngineRevs::LAUNCH_HOLD, 0.7f, 1.0f, false},
        {"rolling off the throttle", coasting, 0.6f, 0.1f, 1.0f, true},
        {"the jump", jump, EngineRevs::JUMP_REVS, 0.0f, 0.8f, true},
        {"the perform stretch", perform, EngineRevs::WAIL_REVS, 1.0f, 1.1f, false},
    };
    for (const auto& c : cases) {
        EngineRevs revs;
        const eng::EngineTone tone = Settle(revs, c.state);
        EXPECT_NEAR(tone.rpm, c.revs, 0.06f) << c.stretch;
        EXPECT_FLOAT_EQ(tone.load, c.load) << c.stretch;
        EXPECT_FLOAT_EQ(tone.level, c.level) << c.stretch;
        EXPECT_EQ(tone.crackle > 0.0f, c.pops) << c.stretch;
    }
}

TEST(EngineRevs, GearOneAtTheLightsFlaresBeforeItHolds) {
    EngineRevs revs;
    EngineState lights;
    lights.phase = GamePhase::Start;
    lights.gear = 1;
    lights.bands = &FIRST;
    const eng::EngineTone flare = Settle(revs, lights, 0.25f);
    EXPECT_GT(flare.rpm, EngineRevs::LAUNCH_HOLD + 0.1f);
    // This carries on from the flare, so the hold is measured about 1.25 seconds after the start.
    EXPECT_NEAR(Settle(revs, lights, 1.0f).rpm, EngineRevs::LAUNCH_HOLD, 0.04f);
}

TEST(EngineRevs, EveryNitroChargePushesTheWailHigherForAMoment) {
    EngineRevs revs;
    EngineState perform;
    perform.phase = GamePhase::Perform;
    const float before = Settle(revs, perform, 0.5f).rpm;
    perform.nitroFired = 1;
    EXPECT_GT(Settle(revs, perform, 0.2f).rpm, before + 0.05f);
    // nitroFired is still 1 here, so a count that stays put must not keep the revs raised.
    EXPECT_NEAR(Settle(revs, perform, 3.0f).rpm, EngineRevs::WAIL_REVS, 0.06f);
}

TEST(EngineRevs, ABlownEngineRunsDownAndFallsSilentWithinHalfASecond) {
    EngineRevs revs;
    Settle(revs, OnTheStrip(1, &FIRST, 64.9f, 0.0f));
    // The speed stays at 64.9, so the fall in revs can come only from the blown flag.
    EngineState blown = OnTheStrip(1, &FIRST, 64.9f, 0.0f);
    blown.blown = true;
    const eng::EngineTone tone = Settle(revs, blown, 0.5f);
    EXPECT_FLOAT_EQ(tone.level, 0.0f);
    EXPECT_LT(tone.rpm, 0.2f);
}
