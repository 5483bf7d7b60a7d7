/*
 * Checks the car's effects and the visuals that depend on speed or distance. Some tests call a
 * player method and look at which effect objects are active or have been copied; others set a
 * speed, a phase or a position and let the player react. Where an exact input matters, the
 * player's update is called directly, so that no physics step changes the value first. Effects are
 * either one object switched on and off or a template that is copied, and the copies are found by
 * name beside it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "camera/CameraManage.h"
#include "car/CarWorld.h"
#include "platform/fx/ParticleSystem.h"

namespace {

class PlayerTest : public ::testing::Test {
protected:
    // Counts the siblings with the template's name, leaving out the template itself. It relies on
    // copies keeping both name and parent; a template without a parent is looked up among the
    // scene's roots.
    size_t CopiesOf(const eng::GameObject& original) {
        size_t count = 0;
        const auto& siblings = original.Parent() ? original.Parent()->Children() : world.engine.ActiveScene().Roots();
        for (const auto& sibling : siblings)
            if (sibling->name == original.name && sibling.get() != &original) ++count;
        return count;
    }

    CarWorld world;
    Player& player = *world.player;
};

TEST_F(PlayerTest, TheSceneFillsEveryEffectAndTheBombStartsOff) {
    for (const eng::Ref<eng::GameObject>* fx :
         {&player.bomb, &player.tailFx, &player.tailFx1, &player.tailFx2, &player.hoodFx, &player.lightFx,
          &player.confettiFx, &player.wheelPrint, &player.dustParent, &player.wheelDust, &player.pathDust,
          &player.track_1_end})
        EXPECT_TRUE(*fx);
    EXPECT_TRUE(player.dustStorm);
    EXPECT_TRUE(player.windLineFxSystem);
    EXPECT_FALSE(player.bomb->ActiveSelf());
    EXPECT_EQ(player.player.get(), &player.Owner());
    EXPECT_EQ(player.pathFollower.get(), world.follower);
}

TEST_F(PlayerTest, TailCopiesLiveFiveSecondsAndNotAfterTheRaceOrWhenAskedNot) {
    player.SetTail(false);
    EXPECT_EQ(CopiesOf(*player.tailFx), 0u);
    player.SetTail(true);
    ASSERT_EQ(CopiesOf(*player.tailFx), 1u);
    // The copy is still there at 4.9 s and gone at 5.1 s.
    world.Run(4.9);
    EXPECT_EQ(CopiesOf(*player.tailFx), 1u);
    world.Run(0.2);
    EXPECT_EQ(CopiesOf(*player.tailFx), 0u);
    // After the race a request for a tail is ignored, even with true.
    world.gm->gp = GamePhase::GameOver;
    player.SetTail(true);
    EXPECT_EQ(CopiesOf(*player.tailFx), 0u);
}

TEST_F(PlayerTest, DustAndPrintCopiesAreSwitchedOnBesideTheirTemplates) {
    for (eng::GameObject* copy : {player.CreateDust(), player.CreateWheelPrint(3.0f)}) {
        ASSERT_NE(copy, nullptr);
        EXPECT_TRUE(copy->ActiveSelf());
    }
    EXPECT_EQ(CopiesOf(*player.dustParent), 1u);
    EXPECT_EQ(CopiesOf(*player.wheelPrint), 1u);
    // Only the copy is switched on; the template stays off, or it would show as an effect of its
    // own.
    EXPECT_FALSE(player.dustParent->ActiveSelf());
}

TEST_F(PlayerTest, EffectSwitches) {
    player.ShowWheelDust();
    player.tailFx1->SetActive(true);
    // Also switches off the wheel dust, not only the tail.
    player.HideTail();
    EXPECT_FALSE(player.tailFx1->ActiveSelf());
    EXPECT_FALSE(player.wheelDust->ActiveSelf());
    player.SetTail2(true);
    player.SetLightFx(true);
    player.ShowBombFx();
    EXPECT_TRUE(player.tailFx2->ActiveSelf());
    EXPECT_TRUE(player.lightFx->ActiveSelf());
    EXPECT_TRUE(player.bomb->ActiveSelf());
    player.SetTail2(false);
    player.SetLightFx(false);
    EXPECT_FALSE(player.tailFx2->ActiveSelf());
    EXPECT_FALSE(player.lightFx->ActiveSelf());
}

TEST_F(PlayerTest, WheelDustRisesWhenRevvingInGearAtTheLights) {
    world.gm->gp = GamePhase::Start;
    world.Step();
    EXPECT_FALSE(player.wheelDust->ActiveSelf());
    // The phase alone raises no dust; the car must also be in gear.
    world.move->ChangeCarCurGrade(1);
    world.Step();
    EXPECT_TRUE(player.wheelDust->ActiveSelf());
}

TEST_F(PlayerTest, DustStormAndWindLinesFollowTheSpeedAsWholeNumbersWithCaps) {
    struct Case {
        float kmh;
        float storm;
        float wind;
    };
    // The storm speed is negative and the wind speed positive. They mirror each other up to 198 at
    // 79 km/h; at 80 the wind stops at its cap of 200 while the storm goes on to -207, and at 200
    // km/h the storm is held at -300. Being whole numbers, the values can be compared exactly.
    for (const Case& c :
         {Case{30.0f, 0.0f, 0.0f}, Case{45.0f, 0.0f, 0.0f}, Case{55.0f, -31.0f, 31.0f}, Case{79.0f, -198.0f, 198.0f},
          Case{80.0f, -207.0f, 200.0f}, Case{89.0f, -291.0f, 200.0f}, Case{200.0f, -300.0f, 200.0f}}) {
        world.move->speed = c.kmh;
        player.Update();
        EXPECT_EQ(player.dustStorm->startSpeed, c.storm) << c.kmh;
        EXPECT_EQ(player.windLineFxSystem->startSpeed, c.wind) << c.kmh;
    }
}

TEST_F(PlayerTest, SideCameraStartsOnceWithinAHundredMetresOfTheStripEnd) {
    eng::GameObject& end = *player.track_1_end;
    CameraManage& camera = *world.gm->cameraManage;
    const eng::Vec3 car = player.Owner().Position();
    // Exactly 100 m does not count as near; the 99.9 m below does.
    end.localPosition = car + eng::Vec3(0, 0, 100.0f);
    player.Update();
    EXPECT_FALSE(player.isPerform);
    EXPECT_TRUE(camera.isShaking);
    end.localPosition = car + eng::Vec3(0, 0, 99.9f);
    player.Update();
    EXPECT_TRUE(player.isPerform);
    EXPECT_FALSE(camera.isShaking) << "the side view stops the speed pull-back";
    // Set again by hand: if the side view started a second time, it would clear the flag.
    camera.isShaking = true;
    player.Update();
    EXPECT_TRUE(camera.isShaking) << "once a race";
}

TEST_F(PlayerTest, InitPlayerPutsTheCarModelUnderTheCarObject) {
    // The model starts at the scene's root, so the parent found afterwards can only come from the
    // call.
    eng::GameObject* model = world.engine.ActiveScene().CreateObject("CarModel");
    player.car = model;
    player.InitPlayer();
    EXPECT_EQ(model->Parent(), &player.Owner());
}

}  // namespace
