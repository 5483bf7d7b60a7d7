/*
 * Drives the car of a CarWorld and checks what its Wheel components do as the world steps: the
 * damping rate and motor torque their colliders end up with, and the angle the visible wheels turn
 * by. The spin tests set the race phase first, because the source of the spin depends on it:
 * revving at the lights, the car's own velocity in the race, the follower's speed in the perform
 * stretch.
 */
#include <gtest/gtest.h>

#include <set>

#include "car/CarWorld.h"

namespace {

TEST(WheelTest, DampingIsOnlyEverTheRunOrTheStopRateThroughARace) {
    CarWorld world;
    world.Release();
    std::set<float> rates;
    // Up through the gears at each window, then a refused shift into neutral and a gear held at its cap.
    for (int gear = 1; gear <= 3; ++gear) {
        world.move->ChangeCarCurGrade(gear);
        for (int i = 0; i < 2000 && world.move->speed < CarWorld::Band(gear).minRightSwitchSpeed; ++i) {
            world.Step();
            for (const Wheel* wheel : world.wheels) rates.insert(wheel->wheelCollider->WheelDampingRate());
        }
    }
    world.move->ChangeCarCurGrade(6);
    world.move->ChangeCarCurGrade(2);
    for (int i = 0; i < 300; ++i) {
        world.Step();
        for (const Wheel* wheel : world.wheels) rates.insert(wheel->wheelCollider->WheelDampingRate());
    }
    // The set is compared whole, so both rates must turn up and no in-between value may.
    EXPECT_EQ(rates, (std::set<float>{0.1f, 3.0f}));
}

TEST(WheelTest, DriveBecomesMotorTorqueExceptAfterTheRaceIsOver) {
    CarWorld world;
    for (Wheel* wheel : world.wheels) wheel->speed = 420.0f;
    world.Step();
    for (const Wheel* wheel : world.wheels) EXPECT_EQ(wheel->wheelCollider->MotorTorque(), 420.0f);
    world.gm->gp = GamePhase::GameOver;
    world.move->Brake();
    world.Step(5);
    for (const Wheel* wheel : world.wheels) {
        EXPECT_EQ(wheel->speed, 0.0f);
        // The torque keeps the last value it was given while the drive itself drops to 0, so a
        // wheel no longer passes its drive on once the phase is GameOver.
        EXPECT_EQ(wheel->wheelCollider->MotorTorque(), 420.0f);
    }
}

TEST(WheelTest, VisibleWheelsSpinWithTheCarAndWhileRevvingAtTheLights) {
    CarWorld world;
    Wheel& wheel = *world.wheels[0];
    const float still = wheel.angleWheel;
    world.gm->gp = GamePhase::Start;
    world.move->ChangeCarCurGrade(1);
    world.Run(0.5);
    EXPECT_NEAR(wheel.angleWheel - still, 250.0f, 1.0f);  // 500 degrees a second
    world.Release();
    world.Run(1.0);
    const float before = wheel.angleWheel;
    const float vz = world.body->Velocity().z;
    world.Step();
    // A car standing still would pass the next check with no turn at all.
    EXPECT_GT(vz, 1.0f);
    EXPECT_NEAR(wheel.angleWheel - before, world.body->Velocity().z * 1.5f, 0.5f);
    EXPECT_LT(eng::Angle(wheel.wheel->localRotation, eng::Euler(wheel.angleWheel, 0, 0)), 1e-3f);
}

TEST(WheelTest, PathSpeedSpinsTheWheelsInThePerformStretch) {
    CarWorld world;
    world.move->StopMove();
    world.gm->gp = GamePhase::Perform;
    world.follower->speed = 0.0f;
    Wheel& wheel = *world.wheels[2];
    world.follower->speed = 40.0f;  // with no path, the follower stays where it is
    const float before = wheel.angleWheel;
    world.Step();
    EXPECT_NEAR(wheel.angleWheel - before, 40.0f, 1e-3f);
}

}  // namespace
