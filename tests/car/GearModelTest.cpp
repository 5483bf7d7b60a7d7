/*
 * Checks the car's gear model in the real play scene: drive and damping by speed band, shifting,
 * overheating, nitro, path riding, the speed on the HUD and the shake at the lights. The usual
 * pattern is to set gear and phase, call SetSpeed, run one Step so that the model measures that
 * speed, then read PlayerMove, the wheels and the rigid body. A test that holds a speed calls
 * SetSpeed again before each Step, because the step itself can change the velocity. Speed
 * thresholds come from the car's own band table.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "car/CarWorld.h"
#include "data/ShippedLevels.h"
#include "hud/GearGradePanel.h"
#include "hud/PlayUI.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Text.h"

namespace {

const int TOP_GEAR_CAR = ShippedLevelWithGears(6);

class GearModelTest : public ::testing::Test {
protected:
    // In gear with the car let go, as on the strip.
    void Drive(int gear) {
        world.Release();
        // Written straight into the field, past ChangeCarCurGrade and its minimum speed check, so
        // a test can begin in a gear whatever the car's speed.
        move.carCurGrade = static_cast<CarCurGrade>(gear);
    }
    std::array<float, 4> Damping() const {
        std::array<float, 4> rates{};
        for (size_t i = 0; i < 4; ++i) rates[i] = world.wheels[i]->wheelCollider->WheelDampingRate();
        return rates;
    }

    CarWorld world{TOP_GEAR_CAR};
    PlayerMove& move = *world.move;
};

TEST_F(GearModelTest, SceneHoldsTheCarOnTheLineInNeutral) {
    EXPECT_EQ(move.carCurGrade, CarCurGrade::Grade_0);
    EXPECT_EQ(world.body->Constraints(), 104);
    EXPECT_EQ(move.aimAcceleration, 0.0f);
    EXPECT_FLOAT_EQ(move.speedCurve, 3.6f);
    EXPECT_GT(move.force, 0.0f);
    for (const Wheel* wheel : world.wheels) ASSERT_NE(wheel, nullptr);
}

TEST_F(GearModelTest, DriveIsCutAtExactlyTheGearsTopSpeed) {
    const CarRankData& band = CarWorld::Band(2);
    Drive(2);
    struct Case {
        float kmh;
        float drive;
        float damping;
    };
    // The cut includes the top speed itself: at maxSpeed and 5 km/h above it the drive is 0 and
    // the damping 3, while 0.01 below it the last band's factor still applies and the damping is
    // 0.1.
    for (const Case& c : {Case{band.maxSpeed, 0.0f, 3.0f}, Case{band.maxSpeed + 5.0f, 0.0f, 3.0f},
                          Case{band.maxSpeed - 0.01f, move.force * band.acceleration[3], 0.1f}}) {
        world.SetSpeed(c.kmh);
        world.Step();
        ASSERT_EQ(move.speed, c.kmh);
        // The wheel's speed field carries the drive, force times the band's factor, not a speed.
        for (const Wheel* wheel : world.wheels) EXPECT_EQ(wheel->speed, c.drive) << c.kmh;
        for (float rate : Damping()) EXPECT_EQ(rate, c.damping) << c.kmh;
    }
}

TEST_F(GearModelTest, EachBandDrivesWithItsFactorAndBelowTheGearTheLastFactorStays) {
    const CarRankData& band = CarWorld::Band(3);
    Drive(3);
    const float starts[4] = {band.minSpeed, band.minIncreaseSpeed, band.minRightSwitchSpeed, band.maxRightSwitchSpeed};
    for (int i = 0; i < 4; ++i) {
        world.SetSpeed(starts[i]);
        world.Step();
        EXPECT_EQ(move.aimAcceleration, band.acceleration[static_cast<size_t>(i)]) << "band " << i;
        EXPECT_EQ(world.wheels[0]->speed, move.force * band.acceleration[static_cast<size_t>(i)]);
    }
    // Relies on the loop having ended in the fourth band: below minSpeed no new factor is chosen,
    // so acceleration[3] from the last step remains.
    world.SetSpeed(band.minSpeed - 1.0f);
    world.Step();
    EXPECT_EQ(move.aimAcceleration, band.acceleration[3]);
}

TEST_F(GearModelTest, NeutralGivesNoDriveAndStopDamping) {
    Drive(0);
    world.SetSpeed(20.0f);
    world.Step();
    for (const Wheel* wheel : world.wheels) EXPECT_EQ(wheel->speed, 0.0f);
    for (float rate : Damping()) EXPECT_EQ(rate, 3.0f);
}

TEST_F(GearModelTest, ShiftIsAcceptedFromExactlyTheGearsMinimumSpeed) {
    const CarRankData& band = CarWorld::Band(3);
    Drive(2);
    world.SetSpeed(band.minSpeed);
    world.Step();
    EXPECT_TRUE(move.ChangeCarCurGrade(3));
    EXPECT_EQ(move.carCurGrade, CarCurGrade::Grade_3);

    // The accepted shift above left the car in gear 3, so gear 2 is restored. From there a speed
    // 0.01 too low makes the shift fail and drops the car to neutral rather than leaving it in 2.
    move.carCurGrade = CarCurGrade::Grade_2;
    world.SetSpeed(band.minSpeed - 0.01f);
    world.Step();
    EXPECT_FALSE(move.ChangeCarCurGrade(3));
    EXPECT_EQ(move.carCurGrade, CarCurGrade::Grade_0);
    EXPECT_TRUE(move.ChangeCarCurGrade(0));
}

TEST_F(GearModelTest, GearOneIsAcceptedAtTheLights) {
    world.gm->gp = GamePhase::Start;
    EXPECT_TRUE(move.ChangeCarCurGrade(1));
    EXPECT_EQ(move.carCurGrade, CarCurGrade::Grade_1);
}

TEST_F(GearModelTest, GearsTheTableDoesNotDescribeAreRefused) {
    for (int gear : {7, -1}) {
        EXPECT_FALSE(move.ChangeCarCurGrade(gear)) << gear;
        EXPECT_EQ(move.carCurGrade, CarCurGrade::Grade_0);
    }
}

// The gauge over a few frames at a steady speed; it never starts above 0 here.
float GaugeAfter(CarWorld& world, float kmh, int frames) {
    for (int i = 0; i < frames; ++i) {
        // Set again for every frame, since drive and damping would otherwise move the speed off
        // the tested value.
        world.SetSpeed(kmh);
        world.Step();
    }
    return world.move->overheated;
}

TEST(GearModelHeatTest, EngineHeatsOnlyStrictlyOverTheWindowPlusOneInPlayBelowTheTopGear) {
    constexpr int TOP = -1;  // the car's top gear
    struct Case {
        const char* what;
        GamePhase phase;
        int gear;
        float overLimit;  // km/h over the gear's window + 1
        bool heats;
    };
    for (const Case& c :
         {Case{"at the limit", GamePhase::Play, 2, 0.0f, false}, Case{"just over", GamePhase::Play, 2, 0.01f, true},
          Case{"neutral", GamePhase::Play, 0, 100.0f, false}, Case{"top gear", GamePhase::Play, TOP, 3.0f, false},
          Case{"at the lights", GamePhase::Start, 2, 5.0f, false},
          Case{"run-out", GamePhase::Finish, 2, 5.0f, false}}) {
        CarWorld world{TOP_GEAR_CAR};
        const int gear = c.gear == TOP ? world.gm->carDate.GradeCount : c.gear;
        // Neutral borrows gear 1's window; being 100 km/h over it shows that the gear, not a low
        // speed, keeps the gauge at 0.
        const float kmh = CarWorld::Band(gear == 0 ? 1 : gear).maxRightSwitchSpeed + 1.0f + c.overLimit;
        world.Release();
        // Has to follow Release, which sets the phase to Play.
        world.gm->gp = c.phase;
        world.move->carCurGrade = static_cast<CarCurGrade>(gear);
        const float gauge = GaugeAfter(world, kmh, 10);
        // Ten frames give 2 + 9 = 11 steps of heat.
        if (c.heats)
            EXPECT_NEAR(gauge, 11 * CarWorld::STEP, 1e-4) << c.what;  // 2 dt the first frame, net dt after
        else
            EXPECT_EQ(gauge, 0.0f) << c.what;
    }
}

TEST_F(GearModelTest, BlowUpAfterSixSecondsOverTheLimitOnceAndThePhaseStaysPlay) {
    const float limit = CarWorld::Band(1).maxRightSwitchSpeed + 1.0f;
    Drive(1);
    eng::Animator* model = move.Owner().Child(0)->Child(0)->GetComponent<eng::Animator>();
    double over = 0.0;
    // A force of 0 marks the blow-up; the 10 s bound ends the loop if it never comes.
    while (move.force != 0.0f && over < 10.0) {
        world.SetSpeed(limit + 2.0f);
        world.Step();
        over += CarWorld::STEP;
    }
    EXPECT_NEAR(over, 6.0, 0.05);
    EXPECT_TRUE(world.player->bomb->ActiveSelf());
    EXPECT_EQ(model->CurrentClip(), "car_explotion");
    EXPECT_EQ(world.body->Constraints(), 126);
    EXPECT_TRUE(move.IsInvoking("GameEnd"));
    for (int i = 0; i < 50; ++i) {
        world.SetSpeed(limit + 2.0f);
        world.Step();
    }
    EXPECT_EQ(move.force, 0.0f);
    EXPECT_EQ(world.gm->gp, GamePhase::Play);
    // Long enough for the pending GameEnd call to fire; even then the phase stays Play.
    world.Run(3.0);
    EXPECT_FALSE(move.IsInvoking("GameEnd"));
    EXPECT_EQ(world.gm->gp, GamePhase::Play);
}

// With six gears, six charges are accepted; the seventh returns false and leaves the count at 6.
TEST_F(GearModelTest, NitroChargesStopAtTheGearCount) {
    const int cap = world.gm->carDate.GradeCount;
    for (int i = 0; i < cap; ++i) EXPECT_TRUE(move.AddNitrogenNum());
    EXPECT_FALSE(move.AddNitrogenNum());
    EXPECT_EQ(move.nitrogenNum, cap);
}

TEST_F(GearModelTest, NitroWithoutAChargeChangesNothingAndEachChargeAddsTenToThirteen) {
    world.follower->speed = 30.0f;
    move.UseNitrogen();
    EXPECT_EQ(move.nitrogenNum, 0);
    EXPECT_EQ(world.follower->speed, 30.0f);
    move.AddNitrogenNum();
    move.UseNitrogen();
    EXPECT_EQ(move.nitrogenNum, 0);
    EXPECT_GE(world.follower->speed, 40.0f);
    EXPECT_LE(world.follower->speed, 43.0f);
}

// Each charge adds a uniform draw from 10 to 13 m/s: many charges stay inside and reach near
// both ends.
TEST_F(GearModelTest, NitroBoostsSpreadOverTenToThirteen) {
    float low = 1e9f, high = -1e9f;
    // A uniform draw has a 1 in 30 chance to fall in the lowest 0.1 of the 3 m/s range, so 400
    // draws all miss it with a chance of about one in a million; the same holds for the top end.
    for (int charge = 0; charge < 400; ++charge) {
        // Back to 30 each time, or the boosts would add up.
        world.follower->speed = 30.0f;
        move.AddNitrogenNum();
        move.UseNitrogen();
        const float boost = world.follower->speed - 30.0f;
        ASSERT_GE(boost, 10.0f - 1e-4f);
        ASSERT_LE(boost, 13.0f + 1e-4f);
        low = std::min(low, boost);
        high = std::max(high, boost);
    }
    EXPECT_LT(low, 10.1f);
    EXPECT_GT(high, 12.9f);
}

TEST_F(GearModelTest, PathRidingFreezesTheCarAndTheRunOutGivesItBack) {
    Drive(4);
    world.SetSpeed(150.0f);
    world.Step();
    // Leaves the same constraint value as the blow-up, 126, and also switches off gravity and the
    // collider. startMove has to undo all of this, and its 40 becomes the body's forward velocity
    // in m/s.
    move.StopMove();
    EXPECT_EQ(move.force, 0.0f);
    EXPECT_EQ(world.body->Constraints(), 126);
    EXPECT_FALSE(world.body->UseGravity());
    EXPECT_FALSE(move.GetComponent<eng::Collider>()->IsEnabled());
    move.startMove(40.0f);
    EXPECT_EQ(move.force, 20.0f);
    EXPECT_EQ(world.body->Constraints(), 96);
    EXPECT_TRUE(world.body->UseGravity());
    EXPECT_TRUE(move.GetComponent<eng::Collider>()->IsEnabled());
    EXPECT_NEAR(world.body->Velocity().z, 40.0f, 1e-4f);
    EXPECT_TRUE(world.Logged("飞离速度40"));
    move.Brake();
    for (const Wheel* wheel : world.wheels) EXPECT_EQ(wheel->speed, 0.0f);
}

// The HUD is fed every frame with the model's speed and the speed the car travels: its
// carrier's path speed while it rides a path, where the frozen body measures 0.
TEST_F(GearModelTest, TheHudShowsTheSpeedTheCarTravels) {
    const GearGradePanel& gears = *world.gm->playUI->gearGradePanel->GetComponent<GearGradePanel>();
    move.StopMove();
    world.follower->pathCreator = world.player->jump2;
    // 50 m/s x 3.6 = 180 km/h on the HUD, while the model's own speed reads 0.
    world.follower->speed = 50.0f;  // m/s
    world.Step();
    EXPECT_EQ(move.speed, 0.0f);
    EXPECT_EQ(gears.speedText->text, "180");
    // -2 m/s would come out as -7.2 km/h, so the display has to hold its text at 0 without waiting
    // for the carrier's clamp.
    world.follower->speed = -2.0f;  // the carrier clamps it only at its next step
    world.engine.Frame(0.001);      // a frame without one
    EXPECT_EQ(gears.speedText->text, "0");
}

}  // namespace

namespace {

TEST(GearModelRevTest, RevvingInGearAtTheLightsTremblesTheBodyWithoutTurningItAway) {
    CarWorld world;
    eng::GameObject& pivot = *world.move->Owner().Child(0);
    world.gm->gp = GamePhase::Start;
    world.Step();
    EXPECT_EQ(pivot.localRotation, eng::Quat(1, 0, 0, 0)) << "no shake in neutral";
    world.move->ChangeCarCurGrade(1);
    float largest = 0.0f;
    // Shakes that built on one another could drift past the bound at some point and come back, so
    // the largest angle of all 200 steps is checked, not the last one.
    for (int i = 0; i < 200; ++i) {
        world.Step();
        largest = std::max(largest, eng::Angle(pivot.localRotation, eng::Quat(1, 0, 0, 0)));
    }
    EXPECT_GT(largest, 0.0f);
    EXPECT_LE(largest, 0.5f) << "each shake starts from the rest pose, so they never add up";
    world.gm->gp = GamePhase::Play;
    world.Step();
    EXPECT_EQ(pivot.localRotation, eng::Quat(1, 0, 0, 0)) << "upright from green on";
}

}  // namespace
