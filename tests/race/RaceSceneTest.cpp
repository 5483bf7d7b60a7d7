/*
 * Plays the race scene from the start press to the end of the straight and checks timing and
 * hand-overs. The press runs the lights and glides the camera; four seconds later the Play phase
 * pushes off a car in gear, releases the opponent and brings up the progress bar. The camera later
 * pulls back and shakes until the car nears the end. The tests step whole frames, so moments are
 * known to within one frame.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "RaceSceneWorld.h"
#include "car/PathFollower.h"
#include "hud/GearGradePanel.h"
#include "platform/physics/RigidBody.h"
#include "platform/ui/RectTransform.h"

namespace {

using eng::Vec3;

// The sign is dropped because a quaternion and its negative turn an object the same way.
bool SameRotation(const eng::Quat& a, const eng::Quat& b) { return std::fabs(glm::dot(a, b)) > 1.0f - 1e-5f; }

class RaceSceneTest : public RaceSceneWorld {
protected:
    bool ProgressShown() const {
        auto* panel = gm->playUI->gearGradePanel->GetComponent<GearGradePanel>();
        // The bar is shown and hidden through its parent object, so the parent's own flag is read.
        return panel->progress->Owner().Parent()->ActiveSelf();
    }
};

TEST_F(RaceSceneTest, TheStartPressRunsTheLightsGlidesTheCameraAndGoesAtTheFourthSecond) {
    const double pressed = PressStart();
    EXPECT_TRUE(lights->panel->ActiveSelf());
    Seconds(2.0);
    // Exact equality holds because the glide is over by now and has landed on its target.
    EXPECT_EQ(Camera().localPosition, Vec3(8.44f, 1.39f, 7.61f));
    EXPECT_TRUE(SameRotation(Camera().localRotation, eng::Euler(2.78f, -111.0f, 0.0f)));
    EXPECT_TRUE(lights->lights->Child(1)->ActiveSelf());
    RunUntil(GamePhase::Play);
    EXPECT_NEAR(Now() - pressed, 4.0, 1e-9);
    EXPECT_TRUE(lights->go->ActiveSelf());
    EXPECT_FALSE(camera->isShaking);
}

TEST_F(RaceSceneTest, ACarInGearAtGoIsPushedOffWithATailAndThePacerSetsOff) {
    PressStart();
    // The gear must be engaged before go, as the push checked below is for a car already in gear.
    ASSERT_TRUE(Press("gear1", [this] { return gm->playerMove->carCurGrade == CarCurGrade::Grade_1; }));
    eng::GameObject& tails = *gm->player->tailFx->Parent();
    // A new tail is added beside the existing one under the same parent, so counting children
    // before and after reveals it.
    const size_t before = tails.ChildCount();
    const float pacerStart = opponent->pathFollower->distanceTravelled;
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        ASSERT_EQ(opponent->angleWheel, 0.0f);
    }
    EXPECT_EQ(opponent->pathFollower->distanceTravelled, pacerStart);
    RunUntil(GamePhase::Play);
    auto* body = Car().GetComponent<eng::RigidBody>();
    EXPECT_NEAR(body->Velocity().z, 4.5f, 1e-4f);
    EXPECT_EQ(tails.ChildCount(), before + 1);
    EXPECT_GT(opponent->speed, 5.0f);
    // Slightly longer than the opponent's five-second ramp, so its speed has reached the cruising
    // range.
    Seconds(5.1);
    EXPECT_GE(opponent->speed, 10.0f);
    EXPECT_LE(opponent->speed, 20.0f);
    // Even with the lowest cruise, a steady climb from 5 to 10 averages 7.5 m/s, or 37.5 m in five
    // seconds, so 35 holds for any draw.
    EXPECT_GT(opponent->pathFollower->distanceTravelled, pacerStart + 35.0f);
    EXPECT_NE(opponent->angleWheel, 0.0f);
}

TEST_F(RaceSceneTest, TheProgressBarShowsAfterTheGoSignHasGrownAndHeld) {
    PressStart();
    RunUntil(GamePhase::Play);
    EXPECT_FALSE(ProgressShown());
    while (lights->go->localScale.x < 1.5f) Frames(1);
    const double grown = Now();
    while (!ProgressShown()) Frames(1);
    // Both moments are noticed at the end of a frame, so the 0.7 s hold may be off by one frame;
    // the small extra absorbs rounding.
    EXPECT_NEAR(Now() - grown, 0.7, FRAME + 1e-6);
    EXPECT_FALSE(lights->panel->ActiveSelf());
    EXPECT_EQ(lights->go->localScale, Vec3(1.5f));
}

TEST_F(RaceSceneTest, ThePullBackAndLongShakeStartThreeAndAHalfSecondsAfterGo) {
    PressStart();
    RunUntil(GamePhase::Play);
    const double go = Now();
    while (!camera->isShaking) Frames(1);
    EXPECT_NEAR(Now() - go, 3.4, FRAME + 1e-6);
    EXPECT_EQ(camera->cmaeraMainMaxPos, Vec3(8.44f, 1.39f, 7.61f));
    Seconds(0.5);
    // The shake moves the camera's grandparent, which leaves the camera's own local position free
    // for the glides.
    EXPECT_NE(Camera().Parent()->Parent()->localPosition, Vec3(0.0f));
}

TEST_F(RaceSceneTest, NearingTheEndOfTheStraightTurnsTheCameraBehindTheCar) {
    PressStart();
    RunUntil(GamePhase::Play);
    Seconds(3.5);
    // The shake has to be running first, or the check that it stops would pass without proving
    // anything.
    ASSERT_TRUE(camera->isShaking);
    eng::GameObject& car = Car();
    // Placing the car 99 short of the end marker skips the drive; x and y are kept so that it
    // stays in its lane.
    car.SetPosition(Vec3(car.Position().x, car.Position().y, gm->player->track_1_end->Position().z - 99.0f));
    Frames(1);
    EXPECT_FALSE(camera->isShaking);
    // The turn behind the car needs about a second before the camera's local position can be
    // compared with its target.
    Seconds(1.1);
    EXPECT_NEAR(glm::distance(Camera().localPosition, Vec3(3.7f, 3.21f, -6.4f)), 0.0f, 1e-3f);
    // The rig has followed the car down the strip.
    EXPECT_NEAR(car.Position().z - camera->Owner().Position().z, camera->distance.z, 1e-3f);
}

}  // namespace
