#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include "CameraRigWorld.h"

#include "platform/core/Routine.h"

namespace {

using eng::Euler;
using eng::Vec3;

const Vec3 REST_POSITION{8.44f, 1.39f, 7.61f};

// Runs a routine handed to it, as the start lights run the launch swing, and makes a call in
// its next physics step, as a track marker does.
class RoutineHost : public eng::Component {
public:
    std::function<void()> onStep;
    void FixedUpdate() override {
        if (onStep) std::exchange(onStep, nullptr)();
    }
};

class CameraSetPieceTest : public CameraRigWorld {
protected:
    // What the start press and the lights do to the camera: the glide, then 4 s later the
    // launch swing as a routine of another component.
    void PressStartAndGo() {
        camera->GameStartCamera(2.0f, false);
        Phase(GamePhase::Start);
        Seconds(4.0);
        Go();
    }
    void Go() {
        Phase(GamePhase::Play);
        host->StartRoutine(camera->GameStartMirrorMovement());
    }

    RoutineHost* host = engine.ActiveScene().CreateObject("lights")->AddComponent<RoutineHost>();
};

TEST_F(CameraSetPieceTest, TheStartGlideReachesTheRestPoseWithoutShake) {
    camera->isShaking = false;
    camera->GameStartCamera(2.0f, false);
    EXPECT_EQ(camera->cmaeraMainMaxPos, REST_POSITION);
    Seconds(1.8);
    // The second turn is 0.2 s shorter, so the camera faces the rest angles before it stops.
    EXPECT_TRUE(SameRotation(Camera().localRotation, Euler(2.78f, -111.0f, 0.0f)));
    EXPECT_NE(Camera().localPosition, REST_POSITION);
    Seconds(0.2);
    EXPECT_EQ(Camera().localPosition, REST_POSITION);
    Seconds(1.0);
    EXPECT_FALSE(camera->isShaking);
    EXPECT_EQ(Shake().localPosition, Vec3(0.0f));
}

TEST_F(CameraSetPieceTest, TheLaunchSwingsOutThenGlidesBackAndStartsThePullBackAndShake) {
    PressStartAndGo();
    EXPECT_FALSE(camera->isShaking);
    Seconds(1.2);
    ExpectNear(Camera().localPosition, Vec3(7.2f, 1.0f, 2.8f));
    EXPECT_TRUE(SameRotation(Camera().localRotation, Euler(6.0f, -80.0f, -2.6f)));
    Seconds(2.1);  // go + 3.3 s: still gliding back
    EXPECT_FALSE(camera->isShaking);
    Seconds(0.2);  // go + 3.5 s
    EXPECT_TRUE(camera->isShaking);
    Seconds(0.5);
    EXPECT_NE(Shake().localPosition, Vec3(0.0f));
    // The car stands still: the pull-back keeps the camera on its rest position.
    EXPECT_EQ(Camera().localPosition, camera->cmaeraMainMaxPos);
}

TEST_F(CameraSetPieceTest, AtSpeedThePullBackBacksTheCameraAwayAlongItsView) {
    camera->GameStartCamera(0.1f, true);
    Seconds(0.2);
    Phase(GamePhase::Play);
    auto* body = car->GetComponent<eng::RigidBody>();
    body->SetConstraints(eng::Freeze::ROTATION_Y | eng::Freeze::ROTATION_Z);
    body->SetVelocity(Vec3(0.0f, 0.0f, 200.0f / eng::KMH_PER_MS));
    Seconds(2.5);
    ASSERT_NEAR(move->speed, 200.0f, 0.1f);
    // 0.025 units back per km/h.
    const Vec3 back = Camera().Forward() * move->speed * 0.025f;
    ExpectNear(Camera().localPosition, REST_POSITION - back);
    // The rig keeps the world's orientation, so backing away in the rig is backing away in view.
    EXPECT_LT(glm::dot(Camera().localPosition - REST_POSITION, Camera().Forward()), -4.9f);
}

TEST_F(CameraSetPieceTest, ASideViewBeforeTheLaunchGlideEndsIsFollowedByThePullBackAgain) {
    PressStartAndGo();
    Seconds(2.0);
    camera->ShowCarSideCamera();
    EXPECT_FALSE(camera->isShaking);
    Seconds(1.5);
    EXPECT_TRUE(camera->isShaking);
}

TEST_F(CameraSetPieceTest, TheSideViewTurnsBehindTheCarInOneSecond) {
    camera->ShowCarSideCamera();
    Seconds(1.0);
    ExpectNear(Camera().localPosition, Vec3(3.7f, 3.21f, -6.4f));
    EXPECT_TRUE(SameRotation(Camera().localRotation, Euler(11.0f, -20.0f, 2.0f)));
}

TEST_F(CameraSetPieceTest, ThePerformViewStartsOneFrameAfterTheMarker) {
    const Vec3 before = Camera().localPosition;
    Phase(GamePhase::Perform);
    host->onStep = [this] { camera->PerformCamera(); };
    Frames(1);
    EXPECT_EQ(Camera().localPosition, before);
    Frames(1);
    EXPECT_NE(Camera().localPosition, before);
    Seconds(1.0);
    ExpectNear(Camera().localPosition, Vec3(14.7f, 8.4f, -2.7f));
    EXPECT_TRUE(SameRotation(Camera().localRotation, Euler(24.0f, -65.1f, 4.8f)));
}

TEST_F(CameraSetPieceTest, TheEndViewHoldsOneSecondThenTurnsToTheFinalView) {
    const Vec3 before = Camera().localPosition;
    camera->GameEndCamera();
    for (int i = 0; i < 59; ++i) {
        Frames(1);
        ASSERT_EQ(Camera().localPosition, before);
    }
    Seconds(2.1);
    ExpectNear(Camera().localPosition, Vec3(3.34f, 10.0f, -17.38f));
    EXPECT_TRUE(SameRotation(Camera().localRotation, Euler(25.67f, -11.5f, 0.0f)));
}

}  // namespace
