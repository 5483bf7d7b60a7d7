#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "CameraRigWorld.h"
#include "platform/fx/PostProcessProfile.h"

namespace {

using eng::Euler;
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
    // The zoom backs the pulse node off along the view and leaves the camera's own pose to
    // the set pieces.
    ExpectNear(Pulse().localPosition, -Camera().Forward() * 3.0f);
    EXPECT_EQ(Camera().localPosition, start);
    camera->NitrogenCamera();  // 0.5 s after the first
    EXPECT_EQ(ShockWaves(), 2u);
    Seconds(0.9);  // 0.1 s short of a second after the second nitro: still held
    EXPECT_EQ(FieldOfView(), 65.0f);
    Seconds(0.2);
    EXPECT_LT(FieldOfView(), 65.0f);
    Seconds(1.1);
    EXPECT_FALSE(camera->isCoroutine);
    EXPECT_EQ(Camera().localPosition, start);
    EXPECT_EQ(Pulse().localPosition, Vec3(0.0f));
    EXPECT_EQ(FieldOfView(), 60.0f);
    EXPECT_EQ(Lens(), 0.0f);
    EXPECT_EQ(camera->nitrogenTime2, 0.0f);
}

// A set piece and the pose it leaves the camera in.
struct SetPiece {
    const char* name;
    void (*start)(CameraManage&);
    Vec3 position;
    Vec3 angles;
};

// A nitro before or while a set piece moves the camera (the end view's 1 s hold included), its
// zoom still under way when the move ends or begins after it: the camera ends on the set
// piece's pose, never jumps on the way there, and the zoom leaves no offset behind.
TEST_F(CameraZoomTest, ANitroAroundAnySetPieceEndsOnThatSetPiecesPose) {
    const SetPiece pieces[] = {
        {"side view", [](CameraManage& c) { c.ShowCarSideCamera(); }, {3.7f, 3.21f, -6.4f}, {11.0f, -20.0f, 2.0f}},
        {"perform view", [](CameraManage& c) { c.PerformCamera(); }, {14.7f, 8.4f, -2.7f}, {24.0f, -65.1f, 4.8f}},
        {"end view", [](CameraManage& c) { c.GameEndCamera(); }, {3.34f, 10.0f, -17.38f}, {25.67f, -11.5f, 0.0f}},
        {"start glide",
         [](CameraManage& c) { c.GameStartCamera(2.0f, false); },
         {8.44f, 1.39f, 7.61f},
         {2.78f, -111.0f, 0.0f}},
    };
    const Vec3 chase = Camera().localPosition;
    const eng::Quat chaseTurn = Camera().localRotation;
    for (const SetPiece& piece : pieces)
        for (double nitroAfter : {-0.5, 0.0, 0.1, 0.5, 0.95, 1.5}) {
            SCOPED_TRACE(std::string(piece.name) + ", nitro " + std::to_string(nitroAfter) + " s after it starts");
            Camera().localPosition = chase;
            Camera().localRotation = chaseTurn;
            Vec3 last = Camera().Position();
            float longestStep = 0.0f;
            auto frames = [&](double seconds) {
                for (int i = 0; i < static_cast<int>(seconds * 60.0 + 0.5); ++i) {
                    Frames(1);
                    longestStep = std::max(longestStep, glm::distance(Camera().Position(), last));
                    last = Camera().Position();
                }
            };
            if (nitroAfter < 0.0) {
                camera->NitrogenCamera();
                frames(-nitroAfter);
            }
            piece.start(*camera);
            if (nitroAfter >= 0.0) {
                frames(nitroAfter);
                camera->NitrogenCamera();
            }
            frames(4.5);
            ASSERT_FALSE(camera->isCoroutine);
            ExpectNear(Camera().localPosition, piece.position);
            EXPECT_TRUE(SameRotation(Camera().localRotation, Euler(piece.angles)));
            EXPECT_EQ(Pulse().localPosition, Vec3(0.0f));
            EXPECT_EQ(FieldOfView(), 60.0f);
            // The longest glide here, 31 units in 1 s, covers about 1 unit in its first frame; a
            // zoom springing back or snapping to its origin would jump up to 3.
            EXPECT_LT(longestStep, 1.5f);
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
    // The pulse node holds the zoom's full back-off and nothing of a push forward.
    ExpectNear(Pulse().localPosition, -Camera().Forward() * 3.0f);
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
