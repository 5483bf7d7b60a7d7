#include <gtest/gtest.h>

#include "CameraRigWorld.h"
#include "platform/fx/PostProcessProfile.h"

namespace {

using eng::Vec3;

constexpr double STEP = 0.02;  // physics step

class CameraZoomTest : public CameraRigWorld {
protected:
    CameraZoomTest() { Phase(GamePhase::Perform); }
    float Lens() const { return camera->postProcess->Effect(eng::PostProcessProfile::LENS_DISTORTION).intensity; }
    float FieldOfView() const { return camera->cameraMain->fieldOfView; }
    size_t ShockWaves() const {
        size_t count = 0;
        for (const auto& child : camera->shockWavePrefab->Parent()->Children())
            count += child->name == camera->shockWavePrefab->name && child->ActiveSelf();
        return count;
    }
};

TEST_F(CameraZoomTest, TheLensDistortionOfTheProfileInUseStartsAtZero) {
    ASSERT_NE(camera->lensDistortion, nullptr);
    EXPECT_EQ(camera->lensDistortion, &camera->postProcess->Effect(eng::PostProcessProfile::LENS_DISTORTION));
    EXPECT_EQ(Lens(), 0.0f);
}

TEST_F(CameraZoomTest, AZoomBacksOffHoldsUntilASecondAfterTheLastNitroAndEndsWhereItBegan) {
    const Vec3 start = Camera().localPosition;
    camera->cameraMain->fieldOfView = 50.0f;
    camera->NitrogenCamera();
    EXPECT_TRUE(camera->isCoroutine);
    EXPECT_NEAR(FieldOfView(), 60.0f + 5.0f * 3.0f * STEP, 1e-4f);
    Seconds(0.5);
    EXPECT_EQ(FieldOfView(), 65.0f);
    EXPECT_NEAR(Lens(), camera->nitrogenTime2 * -20.0f, 1e-5f);
    ExpectNear(Camera().localPosition, start - Camera().Forward() * 3.0f);
    camera->NitrogenCamera();  // 0.5 s after the first
    EXPECT_EQ(ShockWaves(), 2u);
    Seconds(0.9);  // 0.1 s short of a second after the second nitro: still held
    EXPECT_EQ(FieldOfView(), 65.0f);
    Seconds(0.2);
    EXPECT_LT(FieldOfView(), 65.0f);
    Seconds(1.1);
    EXPECT_FALSE(camera->isCoroutine);
    EXPECT_EQ(Camera().localPosition, start);
    EXPECT_EQ(FieldOfView(), 60.0f);
    EXPECT_EQ(Lens(), 0.0f);
    EXPECT_EQ(camera->nitrogenTime2, 0.0f);
}

// A nitro on the perform marker, before or while the camera glides to the perform view.
TEST_F(CameraZoomTest, ANitroBeforeOrDuringTheGlideToThePerformViewEndsOnThatView) {
    const Vec3 performView(14.7f, 8.4f, -2.7f);
    const Vec3 chase = Camera().localPosition;
    const eng::Quat chaseTurn = Camera().localRotation;
    for (double after : {0.0, 0.1, 0.5}) {
        Camera().localPosition = chase;
        Camera().localRotation = chaseTurn;
        camera->PerformCamera();
        Seconds(after);
        const Vec3 there = Camera().localPosition;
        camera->NitrogenCamera();
        Seconds(4.0);
        EXPECT_FALSE(camera->isCoroutine) << after;
        ExpectNear(Camera().localPosition, performView);
        EXPECT_GT(glm::distance(there, performView), 1.0f) << "the glide had a way to go " << after;
    }
}

TEST_F(CameraZoomTest, EachShockWaveGoesFiveSecondsAfterItsOwnNitro) {
    camera->NitrogenCamera();
    Seconds(0.5);
    camera->NitrogenCamera();
    Seconds(4.45);
    EXPECT_EQ(ShockWaves(), 2u);
    Seconds(0.1);
    EXPECT_EQ(ShockWaves(), 1u);
    Seconds(0.5);
    EXPECT_EQ(ShockWaves(), 0u);
}

TEST_F(CameraZoomTest, TheGearPulsePushesInForAThirdOfASecondAndTakesTwoToComeBack) {
    camera->ChangeGradeCamera();
    EXPECT_TRUE(camera->isCoroutine);
    ExpectNear(camera->cameraPos2, Camera().Forward() * 0.7f);
    double peakAt = 0.0;
    float peak = 0.0f;
    for (int frame = 1; camera->isCoroutine; ++frame) {
        ASSERT_LT(frame, 200);
        Frames(1);
        const float along = glm::dot(Pulse().localPosition, Camera().Forward());
        if (along > peak) {
            peak = along;
            peakAt = frame / 60.0;
        }
    }
    EXPECT_NEAR(peak, 0.7f, 1e-5f);
    EXPECT_NEAR(peakAt, 1.0 / 3.0, 2.0 / 60.0);
    EXPECT_EQ(Pulse().localPosition, Vec3(0.0f));
}

TEST_F(CameraZoomTest, NoGearPulseDuringAZoom) {
    camera->NitrogenCamera();
    Seconds(0.1);
    camera->ChangeGradeCamera();
    Seconds(0.5);
    EXPECT_EQ(Pulse().localPosition, Vec3(0.0f));
}

TEST_F(CameraZoomTest, ANitroDuringAGearPulseGivesAShockWaveButNoZoom) {
    camera->ChangeGradeCamera();
    Seconds(0.1);
    const Vec3 before = Camera().localPosition;
    camera->NitrogenCamera();
    EXPECT_EQ(ShockWaves(), 1u);
    Seconds(0.5);
    EXPECT_EQ(FieldOfView(), 60.0f);
    EXPECT_EQ(Camera().localPosition, before);
    EXPECT_EQ(Lens(), 0.0f);
}

}  // namespace
