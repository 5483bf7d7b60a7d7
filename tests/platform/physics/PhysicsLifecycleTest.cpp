/*
 * Checks that the physics world keeps up with objects and components that appear, change and go:
 * scene reloads, destroyed and copied cars, disabled wheels, and a body added to a static box and
 * removed again. Most tests change something through the engine, run some frames, then compare
 * CollisionObjectCount, resting heights or ray distances with values worked out from the scene. A
 * repeated drive is also compared bit by bit, and one test runs an engine that has no physics
 * world.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string_view>

#include "platform/physics/PhysicsScenes.h"

namespace physics_test {
namespace {

using eng::Vec3;

void BuildCarOnStrip(eng::Scene& scene) {
    BuildStrip(scene);
    AddCar(scene);
}

// Bytes of the car's final pose and velocity after a 10 s drive with a gate on the way.
size_t DriveHash() {
    TestWorld world([](eng::Scene& scene) {
        BuildCarOnStrip(scene);
        AddBox(scene, "Gate", Vec3(0.0f, 1.0f, 30.0f), Vec3(10.0f, 3.0f, 1.0f), true);
    });
    world.Get<TorqueDriver>("Car").torque = 700.0f;
    world.Run(10.0);
    const eng::GameObject& car = world.Object("Car");
    const Vec3 position = car.Position();
    const eng::Quat rotation = car.Rotation();
    const Vec3 velocity = world.Get<eng::RigidBody>("Car").Velocity();
    // Ten floats lie in the array without padding, so its bytes hold nothing but the values and
    // equal bytes mean bit-identical results.
    const float values[] = {position.x, position.y, position.z, rotation.w, rotation.x,
                            rotation.y, rotation.z, velocity.x, velocity.y, velocity.z};
    // These two checks keep the comparison meaningful: two cars that both stood still would also
    // hash alike. The gate spans z = 29.5 to 30.5, so a drive past 200 m crosses it once.
    EXPECT_GT(car.Position().z, 200.0f);
    EXPECT_EQ(world.Get<TriggerLog>("Car").entered.size(), 1u);
    // std::hash promises equal results for equal input only within one run of the program, so the
    // value is fit for comparing two drives here but not for storing as an expected number.
    return std::hash<std::string_view>{}(std::string_view(reinterpret_cast<const char*>(values), sizeof(values)));
}

TEST(PhysicsLifecycle, SameDriveGivesBitIdenticalPoses) { EXPECT_EQ(DriveHash(), DriveHash()); }

// More boxes resting at once than the world keeps contacts for in its pools: every one still
// lands and stays on the ground.
TEST(PhysicsLifecycle, MoreRestingBoxesThanItsContactPoolsAllStayOnTheGround) {
    constexpr int BOXES = 300;
    TestWorld world([](eng::Scene& scene) {
        BuildStrip(scene);
        for (int i = 0; i < BOXES; ++i) {
            // The grid has 20 columns 2 m apart from x = -19 to 19 and 15 rows from z = 10 to 38.
            // The 1 m boxes therefore stay 1 m apart and inside the 40 m wide strip, and fall half
            // a metre before they land.
            eng::BoxCollider* box =
                AddBox(scene, "Box" + std::to_string(i),
                       Vec3(static_cast<float>(i % 20) * 2.0f - 19.0f, 1.0f, static_cast<float>(i / 20) * 2.0f + 10.0f),
                       Vec3(1.0f));
            box->Owner().AddComponent<eng::RigidBody>();
        }
    });
    world.Run(3.0);
    for (int i = 0; i < BOXES; ++i) EXPECT_NEAR(world.Object("Box" + std::to_string(i)).Position().y, 0.5f, 0.05f) << i;
}

TEST(PhysicsLifecycle, ReloadingASceneEmptiesTheWorld) {
    TestWorld world([](eng::Scene& scene) {
        BuildCarOnStrip(scene);
        for (int i = 0; i < 20; ++i) AddBox(scene, "Cone", Vec3(5.0f, 0.5f, 10.0f * i), Vec3(0.5f), i % 2 == 0);
    });
    world.Run(0.5);
    EXPECT_EQ(world.physics.CollisionObjectCount(), 22u);  // ground, car, cones
    world.engine.LoadScene("empty");
    world.Run(0.1);
    EXPECT_EQ(world.physics.CollisionObjectCount(), 0u);
    world.engine.LoadScene("test");
    world.Run(0.5);
    EXPECT_EQ(world.physics.CollisionObjectCount(), 22u);
}

TEST(PhysicsLifecycle, DestroyedCarLeavesOnlyTheGround) {
    TestWorld world(BuildCarOnStrip);
    world.Get<TorqueDriver>("Car").torque = 800.0f;
    world.Run(1.0);
    eng::Destroy(&world.Object("Car"));
    world.Run(1.0);
    EXPECT_EQ(world.physics.CollisionObjectCount(), 1u);
}

TEST(PhysicsLifecycle, CopiedCarDrivesOnItsOwn) {
    TestWorld world(BuildCarOnStrip);
    eng::GameObject& original = world.Object("Car");
    eng::GameObject* copy = eng::Instantiate(original);
    copy->name = "Copy";
    // The copy is moved before the first step, so the two cars do not start inside one another.
    copy->localPosition.x = 5.0f;
    copy->GetComponent<TorqueDriver>()->torque = 800.0f;
    world.Run(2.0);
    EXPECT_EQ(world.physics.CollisionObjectCount(), 3u);
    EXPECT_GT(copy->Position().z, 10.0f);
    EXPECT_NEAR(original.Position().z, 0.0f, 1e-3f);
    EXPECT_NEAR(copy->Position().x, 5.0f, 0.05f);
}

TEST(PhysicsLifecycle, SwitchedOffWheelsLetTheCarDown) {
    TestWorld world(BuildCarOnStrip);
    world.Run(1.0);
    for (eng::WheelCollider* wheel : world.Object("Car").GetComponentsInChildren<eng::WheelCollider>())
        wheel->SetEnabled(false);
    world.Run(1.0);
    const eng::CarPhysicsSettings settings;
    // With the wheels off, the body box lies on the ground: its bottom, y + bodyCenter.y -
    // bodySize.y / 2, is then 0, which solved for y gives this height. A 1 m high box centred 0.2
    // m above the origin would rest at y = 0.3.
    EXPECT_NEAR(world.Object("Car").Position().y, settings.bodySize.y * 0.5f - settings.bodyCenter.y, 0.05f);
}

TEST(PhysicsLifecycle, BodyAddedLaterTakesOverTheStaticBoxAndLeavesItAgain) {
    TestWorld world([](eng::Scene& scene) {
        BuildStrip(scene);
        AddBox(scene, "Crate", Vec3(0.0f, 5.0f, 0.0f), Vec3(1.0f));
    });
    eng::GameObject& crate = world.Object("Crate");
    world.Run(0.5);
    EXPECT_EQ(crate.Position().y, 5.0f);
    auto* body = crate.AddComponent<eng::RigidBody>();
    world.Run(2.0);
    EXPECT_NEAR(crate.Position().y, 0.5f, 0.02f);
    // This destroys the component alone; the crate and its collider stay, and the box must become
    // static again where code puts it.
    eng::Destroy(body);
    crate.localPosition.y = 3.0f;
    world.Run(0.5);
    EXPECT_EQ(crate.Position().y, 3.0f);
    // The crate's top is at 3.0 + 0.5 = 3.5, so a ray from 10 travels 6.5 m. A box left behind at
    // the resting height would give 9.
    EXPECT_NEAR(world.physics.Raycast(Vec3(0.0f, 10.0f, 0.0f), Vec3(0, -1, 0))->distance, 6.5f, 1e-4f);
}

TEST(PhysicsLifecycle, TriggerFlagSwitchesAtRunTime) {
    TestWorld world([](eng::Scene& scene) { AddBox(scene, "Box", Vec3(0.0f, 0.0f, 10.0f), Vec3(2.0f)); });
    auto& box = world.Get<eng::BoxCollider>("Box");
    // No frame runs between the switch and the ray, so the flag has to count at once.
    box.SetTrigger(true);
    EXPECT_FALSE(world.physics.Raycast(Vec3(0.0f), Vec3(0, 0, 1)).has_value());
    box.SetTrigger(false);
    EXPECT_TRUE(world.physics.Raycast(Vec3(0.0f), Vec3(0, 0, 1)).has_value());
}

TEST(PhysicsLifecycle, BodyWithoutAWorldKeepsItsSettings) {
    eng::Engine engine;
    // No PhysicsWorld service is added to this engine, so the body has to hold its velocity and
    // constraints by itself.
    engine.RegisterScene("bare", [](eng::Scene& scene) {
        auto* body = scene.CreateObject("Body")->AddComponent<eng::RigidBody>();
        body->SetVelocity(Vec3(1.0f, 2.0f, 3.0f));
        body->SetConstraints(eng::Freeze::ALL);
    });
    engine.LoadSceneNow("bare");
    engine.Frame(FRAME);
    const auto* body = engine.Find("Body")->GetComponent<eng::RigidBody>();
    EXPECT_EQ(body->Velocity(), Vec3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(body->Constraints(), 126);
    EXPECT_FALSE(eng::Physics::Raycast(Vec3(0.0f), Vec3(0, 0, 1)).has_value());
}

}  // namespace
}  // namespace physics_test
