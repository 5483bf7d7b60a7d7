/*
 * Drives an AiCar through engine frames and watches its speed, its wheels and the PathFollower
 * that carries it. The car owns the speed and hands it to the follower as frames run, while the
 * same value turns the wheels step by step. SetCarSpeed starts a ramp to a random cruising speed;
 * AddCarSpeed changes the speed at once. Until either is called, the follower keeps its own speed
 * and the wheels do not turn.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "car/PathFollower.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/path/BezierPath.h"
#include "race/AiCar.h"

namespace {

using eng::Vec3;

constexpr double FRAME = 1.0 / 60.0;

// A pacer on a straight lane whose follower moves at 5 m/s from the start, with three wheels.
class AiCarTest : public ::testing::Test {
protected:
    AiCarTest() {
        // Cruising speeds are random, so a fixed seed makes each run draw the same ones.
        eng::Random::Seed(11);
        // The scene is built inside LoadSceneNow, which fills follower and ai through the captured
        // this; they are null until then.
        engine.RegisterScene("Lane", [this](eng::Scene& scene) {
            auto* lane = scene.CreateObject("lane")->AddComponent<eng::BezierPath>();
            lane->SetAnchors({Vec3(0.0f), Vec3(0.0f, 0.0f, 500.0f)});
            eng::GameObject* car = scene.CreateObject("ai");
            follower = car->AddComponent<PathFollower>();
            follower->pathCreator = lane;
            follower->endOfPathInstruction = eng::EndOfPath::Stop;
            eng::GameObject* model = scene.CreateObject("model", car);
            ai = model->AddComponent<AiCar>();
            for (int i = 0; i < 3; ++i) ai->wheels.emplace_back(scene.CreateObject("wheel", model));
        });
        engine.LoadSceneNow("Lane");
        Frames(1);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.Frame(FRAME);
    }
    eng::Quat Wheel(size_t i) const { return ai->wheels[i]->localRotation; }

    // Declared before the pointers, the engine is constructed first and destroyed last. The
    // pointers refer to components in its scene and must not be used after it.
    eng::Engine engine;
    PathFollower* follower = nullptr;
    AiCar* ai = nullptr;
};

TEST_F(AiCarTest, BeforeGreenTheWheelsStayStillWhateverTheFollowerDoes) {
    Frames(60);
    EXPECT_EQ(ai->pathFollower.get(), follower);
    // A second at 5 m/s is about 5 m, so 4 leaves some slack while proving that the follower
    // really moved.
    EXPECT_GT(follower->distanceTravelled, 4.0f);
    EXPECT_EQ(ai->speed, 0.0f);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(Wheel(i), eng::Quat(1.0f, 0.0f, 0.0f, 0.0f));
}

TEST_F(AiCarTest, AtGreenTheSpeedRampsFromFiveToItsCruiseInFiveSecondsAndHolds) {
    ai->SetCarSpeed(5.0f);
    EXPECT_GE(ai->speed, 5.0f);
    // The first step may already have been added. Even towards 20 a frame adds about (20 - 5) /
    // 300 = 0.05, which stays under 5.1.
    EXPECT_LT(ai->speed, 5.1f);
    std::vector<float> speeds;
    // 300 frames of 1/60 s are the five seconds of the ramp.
    for (int i = 0; i < 300; ++i) {
        Frames(1);
        ASSERT_EQ(follower->speed, ai->speed);
        speeds.push_back(ai->speed);
    }
    const float aim = speeds.back();
    EXPECT_GE(aim, 10.0f);
    EXPECT_LE(aim, 20.0f);
    for (size_t i = 1; i < speeds.size(); ++i) ASSERT_GE(speeds[i], speeds[i - 1]);
    // Still below the aim two frames before the end, so the ramp takes its full time and does not
    // arrive early.
    EXPECT_LT(speeds[speeds.size() - 3], aim);
    Frames(120);
    EXPECT_EQ(ai->speed, aim);
}

// The cruising speed is drawn from 10 to 20 m/s, both ends possible: over many ramps the
// draws stay inside and reach near both ends.
TEST_F(AiCarTest, CruisingSpeedsSpreadOverTenToTwenty) {
    float low = 1e9f, high = -1e9f;
    for (int ramp = 0; ramp < 400; ++ramp) {
        // A ramp of no length lands on its cruising speed at once.
        ai->StartRoutine(ai->UpSpeed(5.0f, 0.0f));
        ASSERT_GE(ai->speed, 10.0f);
        ASSERT_LE(ai->speed, 20.0f);
        low = std::min(low, ai->speed);
        high = std::max(high, ai->speed);
        // Two frames pass before the next ramp is started on the same component.
        Frames(2);
    }
    EXPECT_LT(low, 10.2f);
    EXPECT_GT(high, 19.8f);
}

TEST_F(AiCarTest, EachWheelTurnsOneSpeedStepFurtherThanTheOneBefore) {
    ai->AddCarSpeed(7.0f);
    Frames(1);
    // The angle grows by the speed once per wheel, not once per frame: 7, 14 and 21 for the three
    // wheels, and it ends at the last value.
    EXPECT_FLOAT_EQ(ai->angleWheel, 21.0f);
    for (size_t i = 0; i < 3; ++i) {
        const eng::Quat expected = eng::Euler(7.0f * static_cast<float>(i + 1), 0.0f, 0.0f);
        // A quaternion and its negative are the same rotation, so the absolute dot product is
        // compared with 1.
        EXPECT_GT(std::fabs(glm::dot(Wheel(i), expected)), 1.0f - 1e-6f) << i;
    }
}

TEST_F(AiCarTest, ANegativeSpeedTurnsTheWheelsBackButTheFollowerClampsItsOwnCopy) {
    ai->AddCarSpeed(-3.0f);
    EXPECT_EQ(ai->speed, -3.0f);
    const float before = follower->distanceTravelled;
    Frames(2);
    EXPECT_EQ(follower->speed, 0.0f);
    // The follower was moving at 5 until now. No distance at all may be added, so the clamped
    // speed must reach it before its next move.
    EXPECT_EQ(follower->distanceTravelled, before);
    EXPECT_LT(ai->angleWheel, 0.0f);
}

}  // namespace
