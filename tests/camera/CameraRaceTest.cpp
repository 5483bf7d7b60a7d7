#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include <string>

#include "data/CarRankData.h"
#include "data/GameData.h"
#include "platform/fx/Material.h"
#include "platform/fx/PostProcessProfile.h"
#include "race/RaceSceneWorld.h"

namespace {

using eng::Vec3;

// One whole race through the real play scene, watched frame by frame from the camera's side.
// The test drives like a careful player: gear 1 at the lights, each next gear as the speed
// enters the current gear's right-switch window, and nitro twice, half a second apart.
class CameraRaceTest : public RaceSceneWorld {
protected:
    CameraRaceTest() {
        PressStart();
        Press("gear1", [this] { return Gear() == 1; });
    }

    int Gear() const { return static_cast<int>(gm->playerMove->carCurGrade); }
    void Drive() {
        const int gear = Gear();
        if (gm->gp != GamePhase::Play || gear == 0 || gear >= gm->carDate.GradeCount || Now() < nextPress_) return;
        if (gm->playerMove->speed < G::dc.gd->carRankDatasDict.at(gear).minRightSwitchSpeed) return;
        services.script->PressControl(Now(), "gear" + std::to_string(gear + 1));
        nextPress_ = Now() + 0.2;
    }
    // Runs frames until the phase is `phase`, driving and checking `each` after every frame.
    template <class Check>
    void RunTo(GamePhase phase, Check each) {
        for (int i = 0; i < 60 * 60 && gm->gp != phase; ++i) {
            Drive();
            Frames(1);
            each();
        }
        ASSERT_EQ(gm->gp, phase);
    }
    float Alpha() const { return camera->material->GetFloat(eng::Material::ALPHA); }
    float Lens() const { return camera->postProcess->Effect(eng::PostProcessProfile::LENS_DISTORTION).intensity; }
    bool Near(const Vec3& a, const Vec3& b) const { return glm::distance(a, b) < 1e-3f; }

private:
    double nextPress_ = 0.0;
};

TEST_F(CameraRaceTest, AWholeRaceRunsEverySetPieceInTurn) {
    // The drag strip: the fade and the zoom never act, and the side view comes near its end.
    bool sideView = false;
    Vec3 beforeMarker(0.0f);
    RunTo(GamePhase::Perform, [&] {
        if (gm->gp == GamePhase::Perform) return;  // the frame of the marker
        beforeMarker = Camera().localPosition;
        ASSERT_EQ(Alpha(), 1.0f);
        ASSERT_EQ(camera->cameraMain->fieldOfView, 60.0f);
        sideView = sideView || Near(Camera().localPosition, Vec3(3.7f, 3.21f, -6.4f));
    });
    EXPECT_TRUE(sideView);
    EXPECT_FALSE(camera->isShaking);

    // The perform stretch: the high view one frame after the marker, the nitro zooms, the car
    // body's jitter and the track fading while it hides the car.
    EXPECT_TRUE(Near(Camera().localPosition, beforeMarker));
    Frames(1);
    EXPECT_FALSE(Near(Camera().localPosition, beforeMarker));
    Seconds(1.0);
    EXPECT_TRUE(Near(Camera().localPosition, Vec3(14.7f, 8.4f, -2.7f)));
    services.script->PressControl(Now(), "nitro");
    Seconds(0.5);
    services.script->PressControl(Now(), "nitro");
    float widest = 0.0f;
    float deepestLens = 0.0f;
    float carShake = 0.0f;
    RunTo(GamePhase::Finish, [&] {
        widest = std::max(widest, camera->cameraMain->fieldOfView);
        deepestLens = std::min(deepestLens, Lens());
        carShake = std::max(
            {carShake, std::fabs(camera->carSpace->localPosition.x), std::fabs(camera->carSpace->localPosition.y)});
        ASSERT_EQ(camera->carSpace->localPosition.z, 0.0f);
    });
    EXPECT_GT(widest, 64.9f);
    EXPECT_LT(deepestLens, -19.0f);
    EXPECT_GT(carShake, 0.0f);
    EXPECT_LE(carShake, 0.05f);

    // The finish: the camera holds still for a second, then turns to the final view.
    const float alphaAtFinish = Alpha();
    const Vec3 held = Camera().localPosition;
    const bool zooming = camera->isCoroutine;
    Seconds(0.9);
    if (!zooming) {
        EXPECT_TRUE(Near(Camera().localPosition, held));
    }
    Seconds(1.3);
    EXPECT_TRUE(Near(Camera().localPosition, Vec3(3.34f, 10.0f, -17.38f)));
    EXPECT_EQ(Alpha(), alphaAtFinish);
    RunTo(GamePhase::GameOver, [] {});
    Seconds(4.0);
    EXPECT_FALSE(camera->isCoroutine);
    EXPECT_EQ(camera->cameraMain->fieldOfView, 60.0f);
    EXPECT_EQ(Lens(), 0.0f);
}

}  // namespace
