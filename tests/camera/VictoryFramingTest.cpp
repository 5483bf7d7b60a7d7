#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <tuple>

#include "data/CarRankData.h"
#include "data/GameData.h"
#include "data/ShippedLevels.h"
#include "hud/SettlementPanel.h"
#include "platform/core/Scene.h"
#include "race/RaceSceneWorld.h"

// The end of a win through the real play scene: from the finish to the victory panel the
// camera must keep the whole car in the picture, on every jump path, in a portrait and a
// landscape window, whenever the player presses nitro around the finish (the button stays up
// 0.8 s after it and needs no charge).
namespace {

using eng::Vec3;

// How a race reaches a jump path: the level (its car) and the speed the test player keeps to.
struct Route {
    const char* name;
    int level;
    int path;
    float keepUnder;  // km/h in top gear; 0: flat out
};

// When the test player presses nitro in the perform stretch and after the finish.
struct NitroTiming {
    const char* name;
    double performAt;    // s after the perform marker; < 0: not then
    double finishAt;     // s after the finish; < 0: not then
    double every = 0.0;  // > 0: again this often until the nitro panel goes
};

// Failure messages name the cases rather than dump their bytes.
void PrintTo(const Route& route, std::ostream* out) { *out << route.name; }
void PrintTo(const NitroTiming& timing, std::ostream* out) { *out << timing.name; }

// Flat out, a car of six gears takes the fast jump and one of four the middle one.
const Route ROUTES[] = {
    {"fast_jump", ShippedLevelWithGears(6), 1, 0.0f},
    {"middle_jump", ShippedLevelWithGears(4), 2, 0.0f},
    {"slow_jump", 1, 3, 115.0f},
};

const NitroTiming TIMINGS[] = {
    {"in_the_perform_glide", 0.05, -1.0}, {"mashed_to_the_end", 0.0, -1.0, 0.3}, {"at_the_finish", -1.0, 0.0},
    {"in_the_end_hold", -1.0, 0.45},      {"as_the_panel_goes", -1.0, 0.75},
};

// The car body's box around the body pivot, in the pivot's frame: 1.8 m wide, 4.2 m long,
// the wheels below it included.
const Vec3 CAR_CORNER_MIN{-0.9f, -0.6f, -2.1f};
const Vec3 CAR_CORNER_MAX{0.9f, 0.5f, 2.1f};

constexpr float PORTRAIT = 540.0f / 960.0f;
constexpr float LANDSCAPE = 1280.0f / 720.0f;

class VictoryFramingTest : public RaceSceneWorld, public ::testing::WithParamInterface<std::tuple<Route, NitroTiming>> {
protected:
    VictoryFramingTest() : RaceSceneWorld(std::get<0>(GetParam()).level) {}

    const Route& Way() const { return std::get<0>(GetParam()); }
    const NitroTiming& Timing() const { return std::get<1>(GetParam()); }
    int Gear() const { return static_cast<int>(gm->playerMove->carCurGrade); }
    float Speed() const { return gm->playerMove->speed; }

    // Each next gear as the speed enters the current gear's window; in top gear, with a speed
    // to keep under, neutral above it and top gear again 15 km/h below it.
    void Drive() {
        if (gm->gp != GamePhase::Play || Now() < nextShift_) return;
        const int gear = Gear(), top = gm->carDate.GradeCount;
        std::string press;
        if (gear > 0 && gear < top && Speed() >= G::dc.gd->carRankDatasDict.at(gear).minRightSwitchSpeed)
            press = "gear" + std::to_string(gear + 1);
        else if (Way().keepUnder > 0.0f && gear == top && Speed() > Way().keepUnder)
            press = "gear0";
        else if (Way().keepUnder > 0.0f && gear == 0 && Speed() < Way().keepUnder - 15.0f)
            press = "gear" + std::to_string(top);
        if (press.empty()) return;
        services.script->PressControl(Now(), press);
        nextShift_ = Now() + 0.2;
    }

    // The nitro panel stays up this long after the finish.
    static constexpr double PANEL_AFTER_FINISH = 0.8;

    void PressNitroOnTime() {
        const NitroTiming& timing = Timing();
        const bool finished = finishAt_ > 0.0;
        bool due = false;
        if (timing.every > 0.0)
            due = gm->gp == GamePhase::Perform || (finished && Now() - finishAt_ < PANEL_AFTER_FINISH);
        else if (gm->gp == GamePhase::Perform)
            due = timing.performAt >= 0.0 && Now() - performAt_ >= timing.performAt;
        else if (finished)
            due = timing.finishAt >= 0.0 && Now() - finishAt_ >= timing.finishAt;
        if (!due || Now() < nextNitro_) return;
        services.script->PressControl(Now(), "nitro");
        ++nitroPresses_;
        nextNitro_ = timing.every > 0.0 ? Now() + timing.every : 1e9;
    }

    // Runs a frame, noting when the perform and finish phases begin.
    void Step() {
        const GamePhase before = gm->gp;
        Drive();
        PressNitroOnTime();
        Frames(1);
        if (gm->gp == before) return;
        if (gm->gp == GamePhase::Perform) performAt_ = Now();
        if (gm->gp == GamePhase::Finish) {
            finishAt_ = Now();
            nextNitro_ = 0.0;
        }
    }

    bool VictoryShown() const {
        const eng::GameObject* root = engine.Find("SettlementPanel");
        const auto* settlement = root ? root->GetComponent<SettlementPanel>() : nullptr;
        return settlement && settlement->victroyPanel && settlement->victroyPanel->ActiveInHierarchy();
    }

    // Where the car box falls short of the picture of a window of this aspect, or "".
    std::string OutOfFrame(float aspect) const {
        const eng::GameObject& body = *Car().Child(0);
        const eng::GameObject& view = Camera();
        const float tanHalf = std::tan(glm::radians(camera->cameraMain->fieldOfView) * 0.5f);
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 local((corner & 1) ? CAR_CORNER_MAX.x : CAR_CORNER_MIN.x,
                             (corner & 2) ? CAR_CORNER_MAX.y : CAR_CORNER_MIN.y,
                             (corner & 4) ? CAR_CORNER_MAX.z : CAR_CORNER_MIN.z);
            const Vec3 world = Vec3(body.LocalToWorld() * eng::Vec4(local, 1.0f));
            const Vec3 seen = glm::inverse(view.Rotation()) * (world - view.Position());
            if (seen.z <= 0.3f) return "behind the camera";
            if (std::abs(seen.y / seen.z) > tanHalf) return "above or below the picture";
            if (std::abs(seen.x / seen.z) > tanHalf * aspect) return "beside the picture";
        }
        return "";
    }

    double performAt_ = 0.0, finishAt_ = 0.0;
    double nextShift_ = 0.0, nextNitro_ = 0.0;
    int nitroPresses_ = 0;
};

TEST_P(VictoryFramingTest, TheCarStaysInThePictureFromTheFinishToTheVictoryPanel) {
    PressStart();
    ASSERT_TRUE(Press("gear1", [this] { return Gear() == 1; }));
    for (int i = 0; i < 90 * 60 && gm->gp != GamePhase::Finish; ++i) Step();
    ASSERT_EQ(gm->gp, GamePhase::Finish);
    EXPECT_EQ(gm->player->pathNum, Way().path);
    int framesChecked = 0;
    for (int i = 0; i < 15 * 60 && !VictoryShown(); ++i) {
        Step();
        for (float aspect : {PORTRAIT, LANDSCAPE}) {
            const std::string problem = OutOfFrame(aspect);
            ASSERT_EQ(problem, "") << (aspect < 1.0f ? "portrait" : "landscape") << ", " << Now() - finishAt_
                                   << " s after the finish, phase " << static_cast<int>(gm->gp);
        }
        ++framesChecked;
    }
    EXPECT_TRUE(VictoryShown());
    EXPECT_GT(framesChecked, 4 * 60);
    EXPECT_GT(nitroPresses_, 0);
    EXPECT_FALSE(camera->isCoroutine) << "the zoom is over by the panel";
}

std::string CaseName(const ::testing::TestParamInfo<std::tuple<Route, NitroTiming>>& info) {
    return std::string(std::get<0>(info.param).name) + "_nitro_" + std::get<1>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(PathsAndNitro, VictoryFramingTest,
                         ::testing::Combine(::testing::ValuesIn(ROUTES), ::testing::ValuesIn(TIMINGS)), CaseName);

}  // namespace
