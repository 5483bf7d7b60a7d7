/*
 * Steps the start of a race frame by frame and checks what changes at each second, at go and
 * shortly after it. A test presses start, runs until the go sign is active, then reads the lights,
 * car, camera, opponents and effects that the fixture built around one shared flow controller. The
 * gear has to be set before go, because it decides whether the car is pushed. Times are
 * differences of the engine clock, taken from the press or from go.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "RaceStartWorld.h"
#include "car/PathFollower.h"
#include "platform/core/Trace.h"

namespace {

using eng::Vec3;

class TrafficLightsTest : public RaceStartWorld {
protected:
    // Runs until the go sign shows; returns the frame's time after the press.
    double RunToGo(double pressedAt) {
        while (!lights->go->ActiveSelf()) Frames(1);
        // The loop ends on the first frame that leaves the go sign active, so checks made after it
        // see the state at the end of that very frame.
        return Now() - pressedAt;
    }
    void EngageFirstGear() { move->carCurGrade = CarCurGrade::Grade_1; }
};

// Two views of one sequence are compared: the trace events with their times, and the light objects
// as they stand after each frame.
TEST_F(TrafficLightsTest, TheLightsComeOnOneAtATimeAtEachSecondAndPlayBeginsWithGoAtTheFourth) {
    std::vector<std::pair<std::string, double>> traced;
    const double pressed = Now();
    eng::Trace::SetListener([&](const std::string& event, const eng::TraceFields& fields) {
        if (event != "lights") return;
        const auto& value = fields.at(0).second;
        // The field may hold a number or a text; both become strings, so 1 and "go" fit in one
        // list.
        const std::string light = std::holds_alternative<int64_t>(value) ? std::to_string(std::get<int64_t>(value))
                                                                         : std::get<std::string>(value);
        traced.emplace_back(light, eng::Time::Now() - pressed);
    });
    PressStart();
    // The panel shows at the press itself, before a frame has run.
    EXPECT_TRUE(lights->panel->ActiveSelf());
    while (manager->gp == GamePhase::Start) {
        Frames(1);
        const double t = Now() - pressed;
        // Active flags add up as 0 or 1, which gives the number of lights on.
        const int lit = Light(0).ActiveSelf() + Light(1).ActiveSelf() + Light(2).ActiveSelf();
        ASSERT_LE(lit, 1) << t;
        // Gives the index of the light due at t, -1 before the first second and -2 from the fourth
        // on. At t = 2.5 it is 1, so the second light must be on. The 1e-9 absorbs rounding in the
        // summed frame times.
        const int expected = t < 1.0 - 1e-9 ? -1 : t < 2.0 - 1e-9 ? 0 : t < 3.0 - 1e-9 ? 1 : t < 4.0 - 1e-9 ? 2 : -2;
        if (expected >= 0) {
            ASSERT_TRUE(Light(static_cast<size_t>(expected)).ActiveSelf()) << t;
        } else if (expected == -1) {
            ASSERT_EQ(lit, 0) << t;
        }
        // The sign and the play phase have to switch in the same frame.
        ASSERT_EQ(lights->go->ActiveSelf(), manager->gp == GamePhase::Play) << t;
    }
    eng::Trace::SetListener(nullptr);
    EXPECT_NEAR(Now() - pressed, 4.0, 1e-9);
    EXPECT_TRUE(lights->go->ActiveSelf());
    EXPECT_EQ(Light(0).ActiveSelf() + Light(1).ActiveSelf() + Light(2).ActiveSelf(), 0);
    ASSERT_EQ(traced.size(), 4u);
    const char* names[] = {"1", "2", "3", "go"};
    for (size_t i = 0; i < traced.size(); ++i) {
        EXPECT_EQ(traced[i].first, names[i]);
        EXPECT_NEAR(traced[i].second, static_cast<double>(i + 1), 1e-9);
    }
}

TEST_F(TrafficLightsTest, AtGoTheCarIsLetGoAndACarInGearIsPushedOffWithATail) {
    EngageFirstGear();
    // Counts the children of the effect's parent, where a copy of the tail appears as a sibling.
    const size_t tails = ChildCount(player->tailFx);
    PressStart();
    RunToGo(Now());
    EXPECT_EQ(body->Constraints(), eng::Freeze::ROTATION_Y | eng::Freeze::ROTATION_Z);
    EXPECT_EQ(body->Velocity(), Vec3(0.0f, 0.0f, 4.5f));
    EXPECT_EQ(ChildCount(player->tailFx), tails + 1);
    // The launch swing runs as the lights' own routine.
    EXPECT_FALSE(manager->cameraManage->isShaking);
    // The body, shaken while the engine revved at the line, stands straight from go on.
    Frames(3);
    // The pivot was built turned by Euler(0, 3, 0), so the identity rotation proves a reset.
    EXPECT_EQ(pivot->localRotation, eng::Quat(1.0f, 0.0f, 0.0f, 0.0f));
}

TEST_F(TrafficLightsTest, ACarInNeutralAtGoIsLetGoWithoutAPush) {
    const size_t tails = ChildCount(player->tailFx);
    PressStart();
    RunToGo(Now());
    EXPECT_EQ(body->Constraints(), eng::Freeze::ROTATION_Y | eng::Freeze::ROTATION_Z);
    EXPECT_EQ(body->Velocity(), Vec3(0.0f));
    EXPECT_EQ(ChildCount(player->tailFx), tails);
}

TEST_F(TrafficLightsTest, TheGoSignGrowsToExactlyOneAndAHalfThenThePanelHandsOver) {
    PressStart();
    RunToGo(Now());
    // From 0.3 to 1.5 at 3.5 a second of growth progress. The go frame grows the sign twice:
    // once as it shows, once at the end of the frame.
    const float growth = 3.5f / 60.0f * (1.5f - 0.3f);
    // Growth is 0.07 a frame, so the expected scale is 0.3 + 0.14 = 0.44.
    EXPECT_NEAR(lights->go->localScale.x, 0.3f + 2.0f * growth, 1e-5f);
    const double go = Now();
    while (lights->go->localScale.x < 1.5f) Frames(1);
    EXPECT_NEAR(Now() - go, 1.0 / 3.5, 2.0 / 60.0);
    // Exact equality: the last step must stop at 1.5, not pass it.
    EXPECT_EQ(lights->go->localScale, Vec3(1.5f));
    const double grown = Now();
    while (lights->panel->ActiveSelf()) {
        EXPECT_FALSE(model->IsPlaying(CAR_RUN));
        Frames(1);
    }
    // The full-size sign stays for 0.7 s, about 42 frames, and the run clip may start only when
    // the panel goes.
    EXPECT_NEAR(Now() - grown, 0.7, 1.0 / 60.0 + 1e-6);
    EXPECT_TRUE(model->IsPlaying(CAR_RUN));
    EXPECT_FALSE(player->wheelDust->ActiveSelf());
    EXPECT_EQ(lights->go->localScale, Vec3(1.5f));
    // The component's own object stays on: it still runs the camera's launch routine.
    EXPECT_TRUE(lights->Owner().ActiveSelf());
}

TEST_F(TrafficLightsTest, GoStartsEveryOpponentOnAnActiveObjectAndLeavesTheParkedOneAlone) {
    PressStart();
    RunToGo(Now());
    // 5 m/s at go, ramping up from the same frame on; a component switched off is started too.
    for (const AiCar* started : {opponent, switchedOff}) {
        EXPECT_GT(started->speed, 5.0f);
        EXPECT_LT(started->speed, 5.1f);
    }
    // The path follower must carry the same speed, as it does the moving.
    EXPECT_EQ(opponent->pathFollower->speed, opponent->speed);
    EXPECT_EQ(parked->speed, 0.0f);
    Seconds(5.1);
    EXPECT_GE(switchedOff->speed, 10.0f) << "its ramp ran to a cruising speed";
}

TEST_F(TrafficLightsTest, TheWheelPrintMovesWithTheCarForASecondThenStays) {
    const size_t prints = ChildCount(player->wheelPrint);
    PressStart();
    RunToGo(Now());
    ASSERT_EQ(ChildCount(player->wheelPrint), prints + 1);
    // The count taken before go is also the index of the new copy, the last child.
    eng::Ref<eng::GameObject> print(player->wheelPrint->Parent()->Child(prints));
    EXPECT_TRUE(print->ActiveSelf());
    eng::GameObject& car = player->Owner();
    car.localPosition += Vec3(0.0f, 0.0f, 2.0f);
    Seconds(0.5);
    EXPECT_EQ(print->Parent(), player->wheelPrint->Parent());
    Seconds(0.5);
    EXPECT_EQ(print->Parent(), nullptr);
    // Once detached, its world position must not follow the car's next move.
    const Vec3 left = print->Position();
    car.localPosition += Vec3(0.0f, 0.0f, 5.0f);
    Frames(2);
    EXPECT_EQ(print->Position(), left);
}

}  // namespace
