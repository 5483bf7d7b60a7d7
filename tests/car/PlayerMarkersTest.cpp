/*
 * Takes the car through the ramp, perform, finish and path-end markers and checks what each does
 * to the follower, the body, the panels, the effects and the game phase. Helpers reach a stage by
 * handing the marker's collider straight to the player's trigger handler, and the finish helper
 * goes through the perform stage first. One test instead lets physics carry the car onto the ramp.
 * Delayed effects are pinned by running the world to just before and just after the moment they
 * are due.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "CaseName.h"
#include "camera/CameraManage.h"
#include "car/CarWorld.h"
#include "hud/GearGradePanel.h"
#include "hud/NitrogenPanel.h"
#include "hud/PlayUI.h"
#include "platform/core/Trace.h"
#include "platform/path/BezierPath.h"
#include "platform/physics/BoxCollider.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"

namespace {

using eng::Vec3;

// The trace events of one kind while it lives.
struct Events {
    // The listener keeps this object's address, so the object must not be copied or moved while it
    // lives, and the destructor has to remove the listener.
    explicit Events(std::string kind) : kind_(std::move(kind)) {
        eng::Trace::SetListener([this](const std::string& event, const eng::TraceFields& fields) {
            if (event == kind_) seen.push_back(fields);
        });
    }
    ~Events() { eng::Trace::SetListener(nullptr); }
    std::vector<eng::TraceFields> seen;

private:
    std::string kind_;
};

bool Near(const eng::Quat& a, const eng::Quat& b) { return eng::Angle(a, b) < 0.01f; }
// The first argument is w, so this is no rotation at all.
const eng::Quat IDENTITY(1.0f, 0.0f, 0.0f, 0.0f);

class PlayerMarkers : public ::testing::Test {
protected:
    eng::Collider& MarkerOf(eng::GameObject& object) { return *object.GetComponent<eng::BoxCollider>(); }
    eng::Collider& Marker(const char* tag) { return MarkerOf(*world.engine.ActiveScene().FindWithTag(tag)); }
    eng::Collider& PerformMarker(const eng::Ref<eng::BezierPath>& path) {
        return MarkerOf(*path->Owner().FindChild(G::PERFORM_PATH));
    }
    eng::GameObject& Carrier() { return world.follower->Owner(); }
    eng::GameObject& Car() { return player.Owner(); }
    NitrogenPanel& Nitro() { return *world.gm->playUI->nitrogenPanel->GetComponent<NitrogenPanel>(); }
    bool GearPanelShown() {
        return world.gm->playUI->gearGradePanel->GetComponent<GearGradePanel>()->panel->ActiveSelf();
    }

    // Off the ramp at this speed, on whichever jump path it picks.
    void Jump(float kmh) {
        world.Release();
        // Has to be set before the marker call, which reads the speed and picks the path at once.
        world.SetSpeed(kmh);
        player.OnTriggerEnter(Marker(G::JUMP));
    }
    // Onto the perform track of jump `pathNum` with `charges` nitro charges.
    void Perform(int pathNum, int charges = 0) {
        world.Release();
        // Set by hand because the ramp, which normally chooses it, is skipped here.
        player.pathNum = pathNum;
        // The charges have to be in place before the marker call, as the nitro panel is filled
        // from them during it.
        world.move->nitrogenNum = charges;
        // A number other than 1 or 2, including 0 for no jump, goes to the third track's marker.
        player.OnTriggerEnter(PerformMarker(pathNum == 1 ? player.path1 : pathNum == 2 ? player.path2 : player.path3));
    }
    // Over the finish line with this path speed.
    void Finish(float pathSpeed) {
        Perform(1);
        world.Step(5);
        // Written right before the marker call, with no step between, so the handler sees exactly
        // this speed.
        world.follower->speed = pathSpeed;
        player.OnTriggerEnter(Marker(G::FINISH));
    }
    // Reads the speed back from the first captured log line that starts with the prefix. The
    // prefix is skipped by its length in bytes, which suits its multi-byte characters, and -1
    // tells that no such line was logged.
    float LoggedJumpSpeed() {
        for (const std::string& line : eng::LogSink::Captured())
            if (line.rfind("跳跃速度", 0) == 0) return std::stof(line.substr(std::string("跳跃速度").size()));
        return -1.0f;
    }

    CarWorld world{1};
    Player& player = *world.player;
};

struct JumpCase {
    float kmh;
    int pathNum;
    float pathSpeed;  // m/s
};

class JumpChoice : public PlayerMarkers, public ::testing::WithParamInterface<JumpCase> {};

TEST_P(JumpChoice, ForwardSpeedPicksThePathAndItsSpeed) {
    const JumpCase& c = GetParam();
    Jump(c.kmh);
    EXPECT_EQ(player.pathNum, c.pathNum);
    // Path numbers start at 1, hence the minus one when indexing.
    const eng::Ref<eng::BezierPath>* jumps[] = {&player.jump1, &player.jump2, &player.jump3};
    EXPECT_EQ(world.follower->pathCreator.get(), jumps[c.pathNum - 1]->get());
    EXPECT_NEAR(world.follower->speed, c.pathSpeed, 1e-3f);
    EXPECT_EQ(world.follower->index, 0);
    EXPECT_NEAR(LoggedJumpSpeed(), c.kmh, 0.01f);
    // On the path the follower alone moves the car: a body with free axes or gravity would pull it
    // away from the carrier.
    EXPECT_EQ(world.body->Constraints(), eng::Freeze::ALL);
    EXPECT_FALSE(world.body->UseGravity());
    // The car sits exactly on the carrier's origin, so that placing the carrier on the path places
    // the car too.
    EXPECT_EQ(Car().localPosition, Vec3(0.0f));
    EXPECT_TRUE(Near(Car().localRotation, IDENTITY));
}

// The limits are tested from both sides. From 180 km/h the car takes path 1 at a fixed 50 m/s.
// From 130 up to 180 it takes path 2 at twice its speed plus 5, so 150 km/h gives 41.67 * 2 + 5 =
// 88.33 m/s. Below 130 it takes path 3 at its own speed, so 129.99 km/h gives 36.11 m/s.
INSTANTIATE_TEST_SUITE_P(
    Thresholds, JumpChoice,
    ::testing::Values(JumpCase{180.0f, 1, 50.0f}, JumpCase{179.99f, 2, 179.99f / 3.6f * 2.0f + 5.0f},
                      JumpCase{150.0f, 2, 150.0f / 3.6f * 2.0f + 5.0f},
                      JumpCase{130.0f, 2, 130.0f / 3.6f * 2.0f + 5.0f}, JumpCase{129.99f, 3, 129.99f / 3.6f}),
    [](const auto& info) { return testsupport::CaseName(testsupport::NumberWord(info.param.kmh) + " kmh"); });

TEST_F(PlayerMarkers, TheRampTakesTheCarOnceAndGoesThreeSecondsLater) {
    world.Release();
    Car().localPosition.z = player.track_1_end->Position().z - 12.0f;
    world.SetSpeed(200.0f);
    // At 200 km/h the car covers about 1.1 m per step, so the 12 m take around a dozen steps; the
    // limit of 100 only stops a run that never reaches the ramp.
    for (int i = 0; i < 100 && player.pathNum == 0; ++i) world.Step();
    ASSERT_EQ(player.pathNum, 1);
    // The carrier is on the jump path at once, not back at the start line for a frame.
    EXPECT_LT(glm::distance(Carrier().Position(), player.track_1_end->Position()), 8.0f);
    eng::GameObject* ramp = world.engine.ActiveScene().FindWithTag(G::JUMP);
    ASSERT_NE(ramp, nullptr);
    world.Run(1.0);
    const float speed = world.follower->speed;
    // The ramp is still in the scene, so a second contact can happen; it must change neither the
    // path nor the speed.
    player.OnTriggerEnter(MarkerOf(*ramp));
    EXPECT_EQ(world.follower->pathCreator.get(), player.jump1.get());
    EXPECT_EQ(world.follower->speed, speed);
    // Brings the time since the ramp to 2.86 s, with the ramp still there; the next 0.2 s pass the
    // 3 s mark.
    world.Run(1.86);
    EXPECT_NE(world.engine.ActiveScene().FindWithTag(G::JUMP), nullptr);
    world.Run(0.2);
    EXPECT_EQ(world.engine.ActiveScene().FindWithTag(G::JUMP), nullptr);
}

struct PerformCase {
    int pathNum;
    float distance;  // along the perform track afterwards; negative: as it was
    bool shown[3];   // path1, path2, path3 afterwards
};

class PerformRestart : public PlayerMarkers, public ::testing::WithParamInterface<PerformCase> {};

TEST_P(PerformRestart, TheCarRestartsOnItsTrackAndTheOthersGo) {
    const PerformCase& c = GetParam();
    // An odd value no restart uses, so it shows whether the handler left the distance alone.
    world.follower->distanceTravelled = 42.5f;
    Perform(c.pathNum);
    EXPECT_EQ(world.follower->distanceTravelled, c.distance < 0.0f ? 42.5f : c.distance);
    const eng::Ref<eng::BezierPath>* tracks[] = {&player.path1, &player.path2, &player.path3};
    for (int i = 0; i < 3; ++i) EXPECT_EQ((*tracks[i])->Owner().ActiveSelf(), c.shown[i]) << "path" << i + 1;
    const eng::Ref<eng::BezierPath>& own = *tracks[c.pathNum == 1 ? 0 : c.pathNum == 2 ? 1 : 2];
    EXPECT_EQ(world.follower->pathCreator.get(), own.get());
    // The ramp sets index to 0, which keeps the rotation fixed; on the perform track it has to be
    // -1.
    EXPECT_EQ(world.follower->index, -1);
}

// Jumps 1 and 2 restart at 6 m and 5 m along their tracks. Jump 3 keeps its 42.5 m, and arriving
// without a jump is handled just like jump 3.
INSTANTIATE_TEST_SUITE_P(ByJump, PerformRestart,
                         ::testing::Values(PerformCase{1, 6.0f, {true, false, false}},
                                           PerformCase{2, 5.0f, {false, true, false}},
                                           PerformCase{3, -1.0f, {false, false, true}},
                                           PerformCase{0, -1.0f, {false, false, true}}),
                         [](const auto& info) {
                             // Test names allow only letters, digits and underscores, so the case
                             // is spelled out in words.
                             const int jump = info.param.pathNum;
                             return jump > 0 ? "after_jump_" + std::to_string(jump) : std::string("without_a_jump");
                         });

TEST_F(PlayerMarkers, PerformSwapsTheGearPanelForTheNitroPanelAndHoldsTheBodyLevel) {
    Perform(1, 3);
    EXPECT_EQ(world.gm->gp, GamePhase::Perform);
    EXPECT_TRUE(Nitro().panel->ActiveSelf());
    // One icon per charge.
    EXPECT_EQ(Nitro().nitrogenParent->ChildCount(), 3u);
    EXPECT_FALSE(GearPanelShown());
    EXPECT_TRUE(player.hoodFx->ActiveSelf());
    EXPECT_TRUE(player.lightFx->ActiveSelf());
    EXPECT_TRUE(Nitro().isTally);
    // The marker call does not set this flag; the next step does, so the order of these checks
    // matters.
    EXPECT_FALSE(player.isTrim);
    world.Step();
    EXPECT_TRUE(player.isTrim);
    for (int i = 0; i < 60; ++i) {
        world.Step();
        EXPECT_TRUE(Near(Car().localRotation, IDENTITY));
        // Wheels down on the track: the car's up is the track's.
        EXPECT_GT(glm::dot(Car().Up(), Carrier().Up()), 0.9999f);
    }
}

TEST_F(PlayerMarkers, PerformMarkerIsIgnoredAfterTheFinish) {
    // Set by hand to stand for a car that has already crossed the line.
    world.gm->gp = GamePhase::Finish;
    player.pathNum = 1;
    player.OnTriggerEnter(PerformMarker(player.path1));
    EXPECT_EQ(world.gm->gp, GamePhase::Finish);
    EXPECT_FALSE(world.follower->pathCreator);
    // The other tracks are still shown, so the handler stopped before it hid any of them.
    EXPECT_TRUE(player.path2->Owner().ActiveSelf());
}

TEST_F(PlayerMarkers, FinishPutsTheCarBackOnItsWheelsWithThePathSpeed) {
    // Switched on first, so that the check below proves that the finish turns it off.
    player.tailFx2->SetActive(true);
    Finish(60.0f);
    EXPECT_EQ(world.gm->gp, GamePhase::Finish);
    EXPECT_FALSE(world.follower->pathCreator);
    EXPECT_TRUE(Near(Carrier().Rotation(), IDENTITY));
    EXPECT_TRUE(Near(Car().Rotation(), IDENTITY));
    EXPECT_EQ(Car().localPosition, Vec3(0.0f));
    // The 60 m/s the follower had along the path becomes the body's velocity straight down the
    // road, so the car does not stop dead when the path is let go.
    EXPECT_NEAR(glm::distance(world.body->Velocity(), Vec3(0.0f, 0.0f, 60.0f)), 0.0f, 1e-3f);
    EXPECT_FLOAT_EQ(world.body->Drag(), 0.2f);
    EXPECT_EQ(world.move->force, 20.0f);
    EXPECT_FALSE(player.hoodFx->ActiveSelf());
    EXPECT_FALSE(player.lightFx->ActiveSelf());
    EXPECT_FALSE(player.tailFx2->ActiveSelf());
    world.Step();
    // The finish marker is gone after one step and cannot fire a second time.
    EXPECT_EQ(world.engine.ActiveScene().FindWithTag(G::FINISH), nullptr);
    // The panel outlasts the finish: it is still shown at 0.76 s and hidden by 0.82 s.
    world.Run(0.74);
    EXPECT_TRUE(Nitro().panel->ActiveSelf());
    world.Run(0.06);
    EXPECT_FALSE(Nitro().panel->ActiveSelf());
}

TEST_F(PlayerMarkers, PathEndBrakesDriftsAndShowsTheVictoryOnce) {
    Events results("result");
    Finish(40.0f);
    world.Step();
    player.OnTriggerEnter(Marker(G::PATH_END));
    player.OnTriggerEnter(Marker(G::PATH_END));  // the car's second box reaching the line
    EXPECT_EQ(world.gm->gp, GamePhase::GameOver);
    EXPECT_TRUE(player.confettiFx->ActiveSelf());
    EXPECT_EQ(world.move->force, 0.0f);
    for (const Wheel* wheel : world.wheels) EXPECT_EQ(wheel->speed, 0.0f);
    eng::GameObject* pivot = Car().Child(0);
    // The camera changes its target to the car's first child between 0.48 s and 0.52 s after the
    // marker.
    world.Run(0.48);
    EXPECT_NE(world.gm->cameraManage->player.get(), pivot);
    world.Run(0.04);
    EXPECT_EQ(world.gm->cameraManage->player.get(), pivot);
    // With the wheel colliders off, the car rests on its boxes, which have become cubes of 1.5 m.
    for (const Wheel* wheel : world.wheels) EXPECT_FALSE(wheel->wheelCollider->IsEnabled());
    for (const auto& component : Car().Components()) {
        if (const auto* box = dynamic_cast<const eng::BoxCollider*>(component.get())) {
            EXPECT_EQ(box->Size(), Vec3(1.5f));
        }
    }
    // 3.85 s after the marker, give or take the frames each of the routine's three waits ends on.
    world.Run(3.3);
    EXPECT_TRUE(results.seen.empty());
    world.Run(0.08);
    // Nothing has been reported at 3.82 s, and at 3.90 s there is exactly one result although the
    // marker was entered twice.
    ASSERT_EQ(results.seen.size(), 1u);
    // The first field of the event holds the outcome; reading it as another type would throw.
    EXPECT_EQ(std::get<bool>(results.seen[0][0].second), true);
}

struct RewardCase {
    const char* control;
    int reward;
};

class VictoryReward : public PlayerMarkers, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(VictoryReward, TheVictoryPanelsButtonPaysAndMovesOnALevel) {
    Finish(40.0f);
    world.Step();
    player.OnTriggerEnter(Marker(G::PATH_END));
    // Longer than the 3.9 s by which the result is out, so the panel's buttons exist when they are
    // looked up.
    world.Run(4.0);
    // Read just before the click, so only what the button pays is counted.
    const int money = G::dc.GetMoney();
    const auto control = eng::Canvas::FindControlOnAny(GetParam().control);
    ASSERT_TRUE(control);
    control->button->Click();
    EXPECT_EQ(G::dc.GetMoney(), money + GetParam().reward);
    EXPECT_EQ(eng::SettingsStore::Current().GetInt(G::LEVEL, 0), 2);
}

// The control names also serve as test names, so they have to stay plain words.
INSTANTIATE_TEST_SUITE_P(Buttons, VictoryReward, ::testing::Values(RewardCase{"next", 100}, RewardCase{"double", 200}),
                         [](const auto& info) { return std::string(info.param.control); });

}  // namespace
