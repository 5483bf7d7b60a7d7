/*
 * Drives a car on a flat strip in a simulated world and measures how it settles, speeds up, coasts
 * and holds still when frozen. A test builds a TestWorld, lets the springs settle where the
 * starting state matters, changes the TorqueDriver or RigidBody by object name, then runs on and
 * reads pose and velocity. The driver hands torque and damping to the wheels at each physics step,
 * so a change takes effect in the next Run.
 */
#include <gtest/gtest.h>

#include "CaseName.h"
#include "platform/physics/PhysicsScenes.h"

namespace physics_test {
namespace {

using eng::Vec3;

constexpr float KMH_100 = 100.0f / eng::KMH_PER_MS;

void BuildCarOnStrip(eng::Scene& scene) {
    BuildStrip(scene);
    AddCar(scene);
}

TEST(PhysicsCar, PullsAlongZOnItsWheelsPast250) {
    TestWorld world(BuildCarOnStrip);
    eng::GameObject& car = world.Object("Car");
    const float rideHeight = eng::CarPhysicsSettings{}.RideHeight();
    // A second without torque lets the springs settle, so the height and tilt limits below judge
    // the drive itself.
    world.Run(1.0);
    world.Get<TorqueDriver>("Car").torque = 800.0f;
    float topSpeed = 0.0f;
    for (int second = 0; second < 12; ++second) {
        world.Run(1.0);
        topSpeed = std::max(topSpeed, glm::length(world.Get<eng::RigidBody>("Car").Velocity()));
        // An assertion rather than an expectation, so a tipped car ends the test at the first bad
        // second.
        ASSERT_LT(Tilt(car), 3.0f) << "second " << second;
        ASSERT_NEAR(car.Position().y, rideHeight, 0.1f) << "second " << second;
    }
    EXPECT_GT(topSpeed * eng::KMH_PER_MS, 250.0f);
    EXPECT_GT(car.Position().z, 400.0f);
    EXPECT_NEAR(car.Position().x, 0.0f, 0.05f);
}

TEST(PhysicsCar, SettlesOnItsSpringsWithoutSinking) {
    TestWorld world(BuildCarOnStrip);
    world.Run(3.0);
    eng::GameObject& car = world.Object("Car");
    EXPECT_NEAR(car.Position().y, eng::CarPhysicsSettings{}.RideHeight(), 0.02f);
    EXPECT_LT(glm::length(world.Get<eng::RigidBody>("Car").Velocity()), 0.01f);
    EXPECT_LT(Tilt(car), 0.5f);
}

struct CoastCase {
    float dampingRate;
    float minLoss;  // m/s² over the first second from 100 km/h
    float maxLoss;
};

class PhysicsCoast : public testing::TestWithParam<CoastCase> {};

TEST_P(PhysicsCoast, LosesSpeedByTheDampingRate) {
    TestWorld world(BuildCarOnStrip);
    world.Run(1.0);
    // The rate is set on the driver because its FixedUpdate writes it to the wheels at each step
    // and would overwrite a value set on a wheel directly.
    world.Get<TorqueDriver>("Car").dampingRate = GetParam().dampingRate;
    auto& body = world.Get<eng::RigidBody>("Car");
    body.SetVelocity(Vec3(0.0f, 0.0f, KMH_100));
    world.Run(1.0);
    // Over one second the speed lost in m/s equals the mean deceleration in m/s². At rate 3.0 the
    // car must still do about 23.8 to 26.3 of its 27.8 m/s.
    const float loss = KMH_100 - body.Velocity().z;
    EXPECT_GE(loss, GetParam().minLoss);
    EXPECT_LE(loss, GetParam().maxLoss);
}

// The two ranges do not overlap (0.3 against 1.5), so a damping rate without effect would fail one
// of them.
INSTANTIATE_TEST_SUITE_P(RunAndStop, PhysicsCoast,
                         testing::Values(CoastCase{0.1f, 0.0f, 0.3f}, CoastCase{3.0f, 1.5f, 4.0f}),
                         [](const auto& info) {
                             return testsupport::CaseName("damping " + testsupport::NumberWord(info.param.dampingRate));
                         });

TEST(PhysicsCar, DragDividesVelocityEachStep) {
    TestWorld world([](eng::Scene& scene) {
        eng::GameObject* puck = scene.CreateObject("Puck");
        puck->AddComponent<eng::BoxCollider>();
        auto* body = puck->AddComponent<eng::RigidBody>();
        body->SetUseGravity(false);
        body->SetDrag(0.5f);
        body->SetVelocity(Vec3(10.0f, 0.0f, 0.0f));
    });
    world.Run(1.0);  // 50 steps
    // A step divides by 1 + 0.5 * 0.02 = 1.01, so 50 steps leave 10 / 1.01^50 = 6.080 m/s.
    // Continuous decay would leave 10 * e^-0.5 = 6.065, which the tolerance of 0.001 tells apart.
    const float expected = 10.0f / std::pow(1.0f + 0.5f * eng::Engine::FIXED_STEP, 50.0f);
    EXPECT_NEAR(world.Get<eng::RigidBody>("Puck").Velocity().x, expected, 1e-3f);
}

struct FreezeCase {
    int constraints;
    bool movesForward;
};

class PhysicsFreeze : public testing::TestWithParam<FreezeCase> {};

TEST_P(PhysicsFreeze, ConstraintsDecideWhetherTorqueMovesTheCar) {
    TestWorld world(BuildCarOnStrip);
    world.Run(1.0);
    eng::GameObject& car = world.Object("Car");
    world.Get<eng::RigidBody>("Car").SetConstraints(GetParam().constraints);
    world.Get<TorqueDriver>("Car").torque = 800.0f;
    const Vec3 start = car.Position();
    world.Run(3.0);
    if (GetParam().movesForward) {
        EXPECT_GT(car.Position().z - start.z, 20.0f);
    } else {
        EXPECT_NEAR(car.Position().z, start.z, 1e-4f);
    }
    EXPECT_NEAR(car.Position().x, start.x, 0.05f);
    EXPECT_LT(Tilt(car), 3.0f);
}

// Mask 96 is 104 without POSITION_Z, so the first two cases differ in that one flag; 126 freezes
// all axes.
INSTANTIATE_TEST_SUITE_P(Flags, PhysicsFreeze,
                         testing::Values(FreezeCase{104, false}, FreezeCase{96, true}, FreezeCase{126, false}),
                         [](const auto& info) { return "constraints_" + std::to_string(info.param.constraints); });

TEST(PhysicsFreeze, FlagValuesMatchTheConstraintNumbers) {
    EXPECT_EQ(eng::Freeze::POSITION_Z | eng::Freeze::ROTATION_Y | eng::Freeze::ROTATION_Z, 104);
    EXPECT_EQ(eng::Freeze::ROTATION_Y | eng::Freeze::ROTATION_Z, 96);
    EXPECT_EQ(eng::Freeze::ALL, 126);
}

TEST(PhysicsFreeze, AllFrozenHoldsThePose) {
    TestWorld world(BuildCarOnStrip);
    world.Run(1.0);
    eng::GameObject& car = world.Object("Car");
    world.Get<eng::RigidBody>("Car").SetConstraints(eng::Freeze::ALL);
    world.Get<TorqueDriver>("Car").torque = 800.0f;
    const Vec3 position = car.Position();
    const eng::Quat rotation = car.Rotation();
    world.Run(2.0);
    EXPECT_LT(glm::length(car.Position() - position), 1e-5f);
    EXPECT_LT(eng::Angle(car.Rotation(), rotation), 1e-3f);
}

TEST(PhysicsFreeze, WeightlessFrozenBodyHangsWhereItsParentCarriesIt) {
    TestWorld world([](eng::Scene& scene) {
        BuildStrip(scene);
        eng::GameObject* car = AddCar(scene);
        // At 5 m the wheels hang clear of the strip, so no spring or contact can hold the car up
        // or drag on it.
        car->localPosition.y = 5.0f;
        auto* body = car->GetComponent<eng::RigidBody>();
        body->SetUseGravity(false);
        body->SetConstraints(eng::Freeze::ALL);
        car->Parent()->AddComponent<Mover>()->speed = 20.0f;
    });
    world.Run(2.0);
    eng::GameObject& car = world.Object("Car");
    const eng::GameObject& carrier = world.Object("Carrier");
    EXPECT_NEAR(carrier.Position().z, 40.0f, 1e-3f);
    // The carrier covers 20 m/s * 2 s = 40 m. The car must match it with its local z still 0,
    // which shows that freezing holds the pose relative to the moving parent, not the old place in
    // the world.
    EXPECT_NEAR(car.Position().z, carrier.Position().z, 1e-4f);
    EXPECT_NEAR(car.Position().y, 5.0f, 1e-4f);
    EXPECT_NEAR(car.localPosition.z, 0.0f, 1e-4f);
}

TEST(PhysicsCar, StepsLeaveTheStaticTrackAsItWas) {
    TestWorld world(BuildCarOnStrip);
    world.Get<TorqueDriver>("Car").torque = 800.0f;
    // Running first gets the scene past its start, so poses built once on loading do not count as
    // changes.
    world.Run(0.5);
    const uint64_t ground = world.Object("Ground").PoseStamp();
    const uint64_t car = world.Object("Car").PoseStamp();
    world.Run(0.5);
    // The ground's pose was not rebuilt by any step or wheel ray; the driven car's was.
    EXPECT_EQ(world.Object("Ground").PoseStamp(), ground);
    EXPECT_NE(world.Object("Car").PoseStamp(), car);
}

}  // namespace
}  // namespace physics_test
