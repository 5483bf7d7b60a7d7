#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <string>
#include <tuple>

#include "CaseName.h"
#include "data/CarRankData.h"
#include "data/GameData.h"
#include "data/ShippedLevels.h"
#include "hud/SettlementPanel.h"
#include "platform/core/Scene.h"
#include "race/RaceSceneWorld.h"

// The end of a win through the real play scene: from the finish to the victory panel the
// camera must keep the whole car in the picture, on every jump path, in a portrait and a
// landscape window, whenever the player presses nitro from the perform marker to a second
// after the finish (the button stays up 0.8 s after the finish and needs no charge).
namespace {

using eng::Vec3;

// How a race reaches a jump path: the level (its car) and the speed the test player keeps to.
struct Route {
    const char* name;
    int level;
    int path;
    float keepUnder;  // km/h in top gear; 0: flat out
};

// What a press time is counted from.
enum class From { PerformMarker, Finish };

// When the test player presses nitro: once, `at` s after the perform marker or the finish,
// or from then on `every` s until the nitro panel goes.
struct NitroTiming {
    const char* name;
    From from;
    double at;
    double every = 0.0;
};

const NitroTiming NEVER{"never", From::PerformMarker, 1e9};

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
    {"in_the_perform_glide", From::PerformMarker, 0.05},
    {"mashed_to_the_end", From::PerformMarker, 0.0, 0.3},
    {"at_the_finish", From::Finish, 0.0},
    {"in_the_end_hold", From::Finish, 0.45},
    {"as_the_panel_goes", From::Finish, 0.75},
};

// The car body's box around the body pivot, in the pivot's frame: 1.8 m wide, 4.2 m long,
// the wheels below it included.
const Vec3 CAR_CORNER_MIN{-0.9f, -0.6f, -2.1f};
const Vec3 CAR_CORNER_MAX{0.9f, 0.5f, 2.1f};

// 540x960 and 720x1280 share the portrait shape.
constexpr float PORTRAIT = 540.0f / 960.0f;
constexpr float LANDSCAPE = 1280.0f / 720.0f;

// What one race from the finish to the victory panel came to.
struct EndOfAWin {
    std::string outOfFrame;  // where and when the car first left the picture; "" when it never did
    bool victoryShown = false;
    int framesChecked = 0;
    int nitroPresses = 0;
    bool zoomRunning = false;  // at the victory panel
    double performAt = 0.0, finishAt = 0.0;
};

// One race on a route with nitro pressed on time, the car's framing checked every frame from
// the finish to the victory panel.
class VictoryRace : public RaceScene {
public:
    explicit VictoryRace(const Route& route, const NitroTiming& timing = NEVER)
        : RaceScene(route.level), way_(route), timing_(timing) {}

    EndOfAWin Race() { return ToThePerformMarker() ? ToTheVictoryPanel() : EndOfAWin{}; }

    // From the start press; false when the race never gets there.
    bool ToThePerformMarker() {
        PressStart();
        if (!Press("gear1", [this] { return Gear() == 1; })) return false;
        for (int i = 0; i < 90 * 60 && gm->gp != GamePhase::Perform; ++i) Step();
        return gm->gp == GamePhase::Perform;
    }

    // From wherever the race is; `outOfFrame` says what went wrong when the finish never came.
    EndOfAWin ToTheVictoryPanel() {
        EndOfAWin result;
        for (int i = 0; i < 60 * 60 && gm->gp != GamePhase::Finish; ++i) Step();
        if (gm->gp != GamePhase::Finish) return EndOfAWin{.outOfFrame = "no finish"};
        for (int i = 0; i < 15 * 60 && !VictoryShown(); ++i) {
            Step();
            for (float aspect : {PORTRAIT, LANDSCAPE}) {
                const std::string problem = OutOfFrame(aspect);
                if (problem.empty() || !result.outOfFrame.empty()) continue;
                result.outOfFrame = problem + " in " + (aspect < 1.0f ? "portrait" : "landscape") + ", " +
                                    std::to_string(Now() - finishAt_) + " s after the finish, phase " +
                                    std::to_string(static_cast<int>(gm->gp));
            }
            ++result.framesChecked;
        }
        result.victoryShown = VictoryShown();
        result.nitroPresses = nitroPresses_;
        result.zoomRunning = camera->isCoroutine;
        result.performAt = performAt_;
        result.finishAt = finishAt_;
        return result;
    }

    void PressNitro(const NitroTiming& timing) { timing_ = timing; }

    int JumpPath() const { return gm->player->pathNum; }

private:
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
        else if (way_.keepUnder > 0.0f && gear == top && Speed() > way_.keepUnder)
            press = "gear0";
        else if (way_.keepUnder > 0.0f && gear == 0 && Speed() < way_.keepUnder - 15.0f)
            press = "gear" + std::to_string(top);
        if (press.empty()) return;
        services.script->PressControl(Now(), press);
        nextShift_ = Now() + 0.2;
    }

    // The nitro panel stays up this long after the finish.
    static constexpr double PANEL_AFTER_FINISH = 0.8;

    void PressNitroOnTime() {
        const double from = timing_.from == From::PerformMarker ? performAt_ : finishAt_;
        if (from <= 0.0 || Now() < from + timing_.at || Now() < nextNitro_) return;
        if (timing_.every > 0.0 && finishAt_ > 0.0 && Now() - finishAt_ >= PANEL_AFTER_FINISH) return;
        services.script->PressControl(Now(), "nitro");
        ++nitroPresses_;
        nextNitro_ = timing_.every > 0.0 ? Now() + timing_.every : 1e9;
    }

    // Runs a frame, noting when the perform and finish phases begin.
    void Step() {
        const GamePhase before = gm->gp;
        Drive();
        PressNitroOnTime();
        Frames(1);
        if (gm->gp == before) return;
        if (gm->gp == GamePhase::Perform) performAt_ = Now();
        if (gm->gp == GamePhase::Finish) finishAt_ = Now();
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

    Route way_;
    NitroTiming timing_;
    double performAt_ = 0.0, finishAt_ = 0.0;
    double nextShift_ = 0.0, nextNitro_ = 0.0;
    int nitroPresses_ = 0;
};

class VictoryFramingTest : public ::testing::TestWithParam<std::tuple<Route, NitroTiming>> {};

TEST_P(VictoryFramingTest, TheCarStaysInThePictureFromTheFinishToTheVictoryPanel) {
    const auto& [route, timing] = GetParam();
    VictoryRace race(route, timing);
    const EndOfAWin end = race.Race();
    ASSERT_GT(end.finishAt, 0.0) << "the race reaches the finish";
    EXPECT_EQ(race.JumpPath(), route.path);
    EXPECT_EQ(end.outOfFrame, "");
    EXPECT_TRUE(end.victoryShown);
    EXPECT_GT(end.framesChecked, 4 * 60);
    EXPECT_GT(end.nitroPresses, 0);
    EXPECT_FALSE(end.zoomRunning) << "the zoom is over by the panel";
}

std::string CaseName(const ::testing::TestParamInfo<std::tuple<Route, NitroTiming>>& info) {
    return std::string(std::get<0>(info.param).name) + "_nitro_" + std::get<1>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(PathsAndNitro, VictoryFramingTest,
                         ::testing::Combine(::testing::ValuesIn(ROUTES), ::testing::ValuesIn(TIMINGS)), CaseName);

// A copy of a race at the perform marker, raced on to the victory panel with a nitro press `at`
// s after the marker; it ends the copy's process with 0 when the car stayed in the picture and
// the panel came, else with 1 and the reason on its error output.
[[noreturn]] void PressAndRaceOn(VictoryRace& race, double at) {
    race.PressNitro(NitroTiming{"once", From::PerformMarker, at});
    const EndOfAWin end = race.ToTheVictoryPanel();
    const bool good = end.outOfFrame.empty() && end.victoryShown && end.nitroPresses == 1;
    if (!good)
        std::fprintf(stderr, "car out of frame: '%s', victory panel %d, presses %d\n", end.outOfFrame.c_str(),
                     end.victoryShown, end.nitroPresses);
    std::fflush(stderr);
    std::_Exit(good ? 0 : 1);
}

// A nitro press at each tenth of a second from the perform marker to a second after the
// finish: wherever it falls (the perform glide, the zoom's hold, the finish, the end view's
// hold, after the panel has gone), the car stays in the picture up to the victory panel.
// The race is run to the perform marker once; each press time races on in a copy of the
// process (gtest's EXPECT_EXIT forks it), so the strip is not raced again fifty times.
class VictoryFramingEveryTenth : public ::testing::TestWithParam<Route> {};

TEST_P(VictoryFramingEveryTenth, ANitroPressedAtAnyTenthOfASecondKeepsTheCarInThePicture) {
    const Route& route = GetParam();
    // How long the perform stretch lasts without nitro; a charge spent only shortens it.
    const EndOfAWin unpressed = VictoryRace(route).Race();
    ASSERT_TRUE(unpressed.victoryShown) << unpressed.outOfFrame;
    const double last = unpressed.finishAt - unpressed.performAt + 1.0;
    ASSERT_GT(last, 3.0) << "the perform stretch lasts over two seconds";

    VictoryRace race(route);
    ASSERT_TRUE(race.ToThePerformMarker());
    ASSERT_EQ(race.JumpPath(), route.path);
    // A copy that starts from here, not one that runs the test again from its beginning.
    GTEST_FLAG_SET(death_test_style, "fast");
    for (int tenth = 0; tenth * 0.1 <= last + 1e-9; ++tenth) {
        const double at = tenth * 0.1;
        EXPECT_EXIT(PressAndRaceOn(race, at), ::testing::ExitedWithCode(0), "")
            << "nitro " << testsupport::NumberWord(at) << " s after the perform marker";
    }
}

INSTANTIATE_TEST_SUITE_P(Paths, VictoryFramingEveryTenth, ::testing::ValuesIn(ROUTES),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
