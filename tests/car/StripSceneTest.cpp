/*
 * Builds the whole car scene through CarWorld and checks what a race relies on: the ground, the
 * car's object tree, the effects' starting state and a drive up the gears. The first three tests
 * only look at the freshly built scene. The last one runs DriveToTopGear on one level for each
 * gear count and judges the figures it returns in a Lap.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "car/CarWorld.h"
#include "data/ShippedLevels.h"
#include "platform/anim/Animator.h"
#include "platform/fx/MeshRenderer.h"
#include "platform/physics/BoxCollider.h"

namespace {
using eng::Vec3;

TEST(StripSceneTest, StripRunsAlongZWithGroundUnderTheCarAllTheWayPastItsEnd) {
    CarWorld world;
    const eng::GameObject& end = *world.player->track_1_end;
    EXPECT_EQ(end.name, "track_1_end");
    // The distance counts from the follower the car hangs under, and the exact compare holds only
    // for the strip length of the default level.
    EXPECT_EQ(end.Position().z - world.follower->Owner().Position().z, 233.0f) << "level 3: a car of four gears";
    const float laneX = world.follower->Owner().Position().x;
    for (float z : {-5.0f, 200.0f, end.Position().z, end.Position().z + 300.0f}) {
        // The ray starts 5 m up and reaches 5 m below the road, so ground at a slightly wrong
        // height still gives a hit and is caught by the y check.
        const auto hit = eng::Physics::Raycast(Vec3(laneX, 5.0f, z), Vec3(0, -1, 0), 10.0f);
        ASSERT_TRUE(hit) << z;
        EXPECT_NEAR(hit->point.y, 0.0f, 1e-4f) << z;
    }
    for (const char* shown : {"Asphalt", "LaneEdges", "LaneDivider", "StartLine"})
        EXPECT_NE(world.engine.Find(shown), nullptr) << shown;
}

TEST(StripSceneTest, CarIsBuiltAsTheCarControllerExpects) {
    CarWorld world;
    eng::GameObject& car = world.move->Owner();
    EXPECT_EQ(car.tag, "Player");
    EXPECT_EQ(car.Parent(), &world.follower->Owner());
    EXPECT_FALSE(world.follower->pathCreator);
    EXPECT_GE(car.GetComponentsInChildren<eng::BoxCollider>().size(), 2u);
    const eng::GameObject* model = car.Child(0)->Child(0);
    const auto* animator = model->GetComponent<eng::Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_TRUE(animator->HasClip("car_run"));
    EXPECT_TRUE(animator->HasClip("car_explotion"));
    EXPECT_GE(model->GetComponentsInChildren<eng::MeshRenderer>().size(), 8u);
    const Wheel* fl = world.move->wheelFLCollider.get();
    const Wheel* br = world.move->wheelBRCollider.get();
    ASSERT_TRUE(fl && br && world.move->wheelFRCollider && world.move->wheelBLCollider);
    // One front and one rear wheel on opposite sides are enough to fix the axes: left is negative
    // x, front is positive z.
    EXPECT_LT(fl->Owner().localPosition.x, 0.0f);
    EXPECT_GT(fl->Owner().localPosition.z, 0.0f);
    EXPECT_GT(br->Owner().localPosition.x, 0.0f);
    EXPECT_LT(br->Owner().localPosition.z, 0.0f);
    for (const Wheel* wheel : world.wheels) {
        EXPECT_TRUE(wheel->wheelCollider);
        EXPECT_NE(wheel->wheel->GetComponent<eng::MeshRenderer>(), nullptr);
    }
}

// Explosion and top-speed effects start off; the idle exhaust and the speed effects run.
TEST(StripSceneTest, EffectsStartInTheirPlace) {
    CarWorld world;
    const Player& p = *world.player;
    for (const eng::Ref<eng::GameObject>* off : {&p.bomb, &p.tailFx, &p.tailFx2, &p.hoodFx, &p.lightFx, &p.confettiFx,
                                                 &p.wheelPrint, &p.dustParent, &p.wheelDust, &p.pathDust})
        EXPECT_FALSE((*off)->ActiveSelf()) << (*off)->name;
    EXPECT_TRUE(p.tailFx1->ActiveSelf());
}

// Both arrays are indexed by gear, so slot 0 stays unused, as does the top gear's, which has no
// upshift. A time of 0 means the window was not reached.
struct Lap {
    double windowAt[7] = {};  // seconds after green at which each gear's window is reached
    float windowZ[7] = {};
    float maxTilt = 0.0f;
    float maxDrift = 0.0f;  // m sideways from the lane
};

// Green, gear 1, and an upshift at the middle of each window, until the car is in its top gear.
Lap DriveToTopGear(CarWorld& world) {
    Lap lap;
    world.Release();
    world.move->ChangeCarCurGrade(1);
    const int top = world.gm->carDate.GradeCount;
    const eng::GameObject& car = world.move->Owner();
    const float laneX = car.Position().x;
    // The step limit ends the drive when a car stalls short of a window; the caller then finds
    // that gear's time still 0.
    for (int step = 0, gear = 1; step < 2000 && gear < top; ++step) {
        world.Step();
        const CarRankData& band = CarWorld::Band(gear);
        lap.maxTilt = std::max(lap.maxTilt, eng::Angle(car.Up(), Vec3(0, 1, 0)));
        lap.maxDrift = std::max(lap.maxDrift, std::abs(car.Position().x - laneX));
        if (lap.windowAt[gear] == 0.0 && world.move->speed >= band.minRightSwitchSpeed) {
            lap.windowAt[gear] = (step + 1) * CarWorld::STEP;
            lap.windowZ[gear] = car.Position().z;
        }
        // The middle lies at or above the window's lower edge, so the window is recorded before
        // the gear moves on; for a window of 40 to 50 the shift comes at 45. The local gear counts
        // up even when the shift is refused.
        if (gear < top && world.move->speed >= 0.5f * (band.minRightSwitchSpeed + band.maxRightSwitchSpeed)) {
            EXPECT_TRUE(world.move->ChangeCarCurGrade(++gear));
        }
    }
    return lap;
}

TEST(StripSceneTest, EveryCarReachesEachUpshiftWindowBeforeTheEndOfTheStripDrivingStraight) {
    // Cars race alike but for their gear count and the strip that fits it: one level of each.
    for (int gears = 3; gears <= 6; ++gears) {
        const int level = ShippedLevelWithGears(gears);
        CarWorld world{level};
        const Lap lap = DriveToTopGear(world);
        const float end = world.player->track_1_end->Position().z;
        for (int gear = 1; gear < world.gm->carDate.GradeCount; ++gear) {
            // An unreached window leaves its z at 0, which could pass the position check below, so
            // the time has to be checked too.
            EXPECT_GT(lap.windowAt[gear], 0.0) << "level " << level << " gear " << gear;
            EXPECT_LT(lap.windowZ[gear], end) << "level " << level << " gear " << gear;
        }
        EXPECT_GT(lap.windowAt[1], 1.0) << "gear 1 gives the player a moment to react";
        EXPECT_LT(lap.maxTilt, 3.0f) << "level " << level;
        EXPECT_LT(lap.maxDrift, 0.05f) << "level " << level;
    }
}

}  // namespace
