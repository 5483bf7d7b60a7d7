/*
 * Drives a path follower through fixed physics steps and compares it with what the path itself
 * returns for the same distance. The fixture builds a world and a curved path; a test then assigns
 * the path, sets speed or distance, steps the world and reads the carrier back. The distance
 * travelled is the state carried from step to step, and position and rotation follow from it. The
 * last test builds its own engine, so that the path is assigned while the scene is being set up.
 */
#include <gtest/gtest.h>

#include "car/CarWorld.h"
#include "platform/core/Scene.h"
#include "platform/path/BezierPath.h"

namespace {
using eng::Vec3;

// The player's carrier with a jump-like path beside the strip to hand it.
class PathFollowerTest : public ::testing::Test {
protected:
    eng::BezierPath* AddPath(const std::string& name, std::vector<Vec3> anchors) {
        eng::GameObject* object = world.engine.ActiveScene().CreateObject(name);
        auto* path = object->AddComponent<eng::BezierPath>();
        path->SetAnchors(anchors);
        return path;
    }

    // Members initialise in declaration order, so the world has to stay first: the follower, the
    // carrier and the jump path are all taken from it.
    CarWorld world;
    PathFollower& follower = *world.follower;
    eng::GameObject& carrier = follower.Owner();
    // Rises and turns to the side, so position and rotation both change along it.
    eng::BezierPath* jump = AddPath("jump", {{-2, 0, 700}, {0, 6, 720}, {10, 2, 745}});
};

TEST_F(PathFollowerTest, TheCarrierStartsIdleAndWithoutAPathNothingChanges) {
    EXPECT_FALSE(follower.pathCreator);
    const Vec3 at = carrier.Position();
    follower.speed = 25.0f;
    world.Run(1.0);
    // Compared exactly, since without a path the step must leave even the speed field alone, and
    // the progress ratio reads 0.
    EXPECT_EQ(carrier.Position(), at);
    EXPECT_EQ(follower.speed, 25.0f);
    EXPECT_EQ(follower.distanceTravelled, 0.0f);
    EXPECT_EQ(follower.GetLenghtRadio(), 0.0f);
}

TEST_F(PathFollowerTest, AdvancesBySpeedEachPhysicsStepAndTakesThePathsPointAndTurn) {
    follower.pathCreator = jump;
    follower.speed = 10.0f;
    // Five steps of 0.02 s at 10 m/s cover 10 * 0.1 = 1 m, the distance the path is asked for
    // below.
    world.Step(5);
    EXPECT_NEAR(follower.distanceTravelled, 1.0f, 1e-5f);
    EXPECT_LT(glm::distance(carrier.Position(), jump->PointAtDistance(1.0f)), 1e-4f);
    EXPECT_LT(eng::Angle(carrier.Rotation(), jump->RotationAtDistance(1.0f)), 0.01f);
}

TEST_F(PathFollowerTest, NegativeSpeedIsClampedToZeroForGood) {
    follower.pathCreator = jump;
    follower.distanceTravelled = 4.0f;
    follower.speed = -8.0f;
    world.Step(3);
    // The clamp is written back to the field, so the follower stays at 4 m and does not run back
    // by 8 m/s.
    EXPECT_EQ(follower.speed, 0.0f);
    EXPECT_EQ(follower.distanceTravelled, 4.0f);
}

TEST_F(PathFollowerTest, PositionOnlyKeepsTheRotationHoweverThePathTurns) {
    // With index 0 the follower writes the carrier's position and leaves its rotation as it was.
    follower.index = 0;
    const eng::Quat before = carrier.Rotation();
    follower.pathCreator = jump;
    follower.speed = 30.0f;
    world.Run(1.0);
    // One second at 30 m/s gives about 30 m; the bound of 29 leaves room for one step of 0.6 m.
    EXPECT_GT(follower.distanceTravelled, 29.0f);
    EXPECT_LT(eng::Angle(carrier.Rotation(), before), 1e-3f);
    // Proves that the path really has turned at this distance; on a straight path the check above
    // would pass for nothing.
    EXPECT_GT(eng::Angle(jump->RotationAtDistance(follower.distanceTravelled), before), 5.0f);
}

TEST_F(PathFollowerTest, ANewPathContinuesAtTheDistanceReached) {
    eng::BezierPath* perform = AddPath("perform", {{-2, 0, 760}, {-2, 0, 860}});
    follower.pathCreator = jump;
    follower.speed = 20.0f;
    world.Run(0.5);
    const float reached = follower.distanceTravelled;
    follower.pathCreator = perform;
    world.Step();
    // The swap does not reset the distance: one more step adds 20 * 0.02 = 0.4 m, now measured
    // along the new path.
    EXPECT_NEAR(follower.distanceTravelled, reached + 20.0f * CarWorld::STEP, 1e-4f);
    EXPECT_LT(glm::distance(carrier.Position(), perform->PointAtDistance(follower.distanceTravelled)), 1e-4f);
}

TEST_F(PathFollowerTest, RunningBackwardsAndTheProgressOperations) {
    follower.pathCreator = jump;
    // The argument counts back from the end of the path, so 5 means 5 m before the end.
    follower.SetLenght(5);
    EXPECT_NEAR(follower.distanceTravelled, jump->Length() - 5.0f, 1e-4f);
    EXPECT_NEAR(follower.GetLenghtRadio(), (jump->Length() - 5.0f) / jump->Length(), 1e-6f);
    // This flag reverses the direction: one step at 50 m/s is 1 m, taking the follower from 5 m to
    // 6 m before the end.
    follower.isCar = true;
    follower.speed = 50.0f;
    world.Step();
    EXPECT_NEAR(follower.distanceTravelled, jump->Length() - 6.0f, 1e-4f);
    EXPECT_LT(glm::distance(follower.GetPosition(2.0f), jump->PointAtDistance(2.0f)), 1e-5f);
    EXPECT_LT(eng::Angle(follower.GetRotation(2.0f), jump->RotationAtDistance(2.0f)), 0.01f);
    // The queries above are not read-only. The step left the carrier with the rotation near the
    // path's end, and asking for distance 2 has turned it to the rotation there.
    EXPECT_LT(eng::Angle(carrier.Rotation(), jump->RotationAtDistance(2.0f)), 0.01f);
}

TEST_F(PathFollowerTest, AssignmentHandsOverThePathAndItsEndRule) {
    follower.pathCreator = jump;
    follower.endOfPathInstruction = eng::EndOfPath::Stop;
    PathFollower other;
    // The follower the method is called on is the source and the argument receives the values.
    follower.Assignment(other);
    EXPECT_EQ(other.pathCreator.get(), jump);
    EXPECT_EQ(other.endOfPathInstruction, eng::EndOfPath::Stop);
}

// A follower given its path by the scene moves to the closest point when the path is edited.
TEST(PathFollowerSceneTest, ScenePathEditsResynchroniseTheDistance) {
    eng::Engine engine;
    engine.RegisterScene("S", [](eng::Scene& scene) {
        auto* path = scene.CreateObject("track")->AddComponent<eng::BezierPath>();
        path->SetAnchors({{0, 0, 0}, {0, 0, 100}});
        auto* rider = scene.CreateObject("rider")->AddComponent<PathFollower>();
        rider->pathCreator = path;
        rider->speed = 0.0f;
        rider->Owner().localPosition = Vec3(0, 0, 30);
    });
    engine.LoadSceneNow("S");
    engine.Frame(0.0);
    auto* rider = engine.Find("rider")->GetComponent<PathFollower>();
    // The rider stands at z = 30 and the path now begins at z = 20, so the closest point is 10 m
    // along. No frame runs before the check, so the edit itself has to update the distance.
    engine.Find("track")->GetComponent<eng::BezierPath>()->SetAnchors({{0, 0, 20}, {0, 0, 120}});
    EXPECT_NEAR(rider->distanceTravelled, 10.0f, 0.01f);
}

}  // namespace
