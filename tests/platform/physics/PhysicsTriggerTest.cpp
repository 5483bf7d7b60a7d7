/*
 * Sends a car through trigger boxes and compares the names that the TriggerLog components wrote
 * down, in order. Most scenes start from a strip with a gate across it; a pass case then adjusts
 * the scene before it is loaded, and the test checks the logs on both the car's side and the
 * gate's. Further tests cover entering again, the order of several entries in one step, and a
 * trigger that rides on a body.
 */
#include <gtest/gtest.h>

#include "CaseName.h"
#include "platform/physics/PhysicsScenes.h"

namespace physics_test {
namespace {

using eng::Vec3;
using Names = std::vector<std::string>;

constexpr float GATE_Z = 25.0f;

// A flat strip with the car at the line and a trigger gate across the strip ahead of it.
void BuildGateStrip(eng::Scene& scene) {
    BuildStrip(scene);
    AddCar(scene);
    // The gate logs too, so a test can check that both partners of a contact hear about it.
    AddBox(scene, "Gate", Vec3(0.0f, 1.0f, GATE_Z), Vec3(10.0f, 3.0f, 1.0f), true)->Owner().AddComponent<TriggerLog>();
}

Names& Log(TestWorld& world, const std::string& name) { return world.Get<TriggerLog>(name).entered; }

void Drive(eng::Scene& scene) { scene.Find("Car")->GetComponent<TorqueDriver>()->torque = 800.0f; }

void SwitchOffCarCollider(eng::Scene& scene) {
    Drive(scene);
    // The wheels stay on, so the car still drives through the gate; empty logs then show that
    // wheels alone set off no trigger.
    scene.Find("Car")->GetComponent<eng::BoxCollider>()->SetEnabled(false);
}

void CarryFrozenCar(eng::Scene& scene) {
    eng::GameObject* car = scene.Find("Car");
    auto* body = car->GetComponent<eng::RigidBody>();
    body->SetUseGravity(false);
    body->SetConstraints(eng::Freeze::ALL);
    // The gate reaches from y = -0.5 to 2.5, so at 1.5 the car is carried through it clear of the
    // ground.
    car->localPosition.y = 1.5f;
    car->Parent()->AddComponent<Mover>()->speed = 30.0f;
}

void MoveColliderToANose(eng::Scene& scene) {
    // This also sets the torque. With the car's own box off, the nose is the one collider left to
    // enter the gate.
    SwitchOffCarCollider(scene);
    eng::GameObject* nose = scene.Find("Car")->CreateChild("Nose");
    nose->localPosition.z = 2.0f;
    nose->AddComponent<eng::BoxCollider>()->SetSize(Vec3(1.0f, 0.5f, 0.5f));
    nose->AddComponent<TriggerLog>();
}

// Switches off the collider that entered it, as a car does when it leaves its wheels.
class SwitchOffOnEnter : public eng::Component {
public:
    void OnTriggerEnter(eng::Collider& other) override { other.SetEnabled(false); }
};

void GateSwitchesTheCarOff(eng::Scene& scene) {
    Drive(scene);
    // The gate now both logs the entry and disables the car's collider while the entry is being
    // delivered; the other side must still hear it.
    scene.Find("Gate")->AddComponent<SwitchOffOnEnter>();
}

struct PassCase {
    const char* name;
    void (*adjust)(eng::Scene&);
    // The lists are compared whole, so a repeated entry fails as much as a missing one. With the
    // collider on a child, the child and the body's object both hear the gate, while the gate
    // hears the child's name.
    std::vector<std::pair<std::string, Names>> heard;  // object → names its TriggerLog wrote
};

class PhysicsGatePass : public testing::TestWithParam<PassCase> {};

TEST_P(PhysicsGatePass, EachEntryIsHeardOnceOnBothSides) {
    const PassCase& c = GetParam();
    SCOPED_TRACE(c.name);
    TestWorld world([&c](eng::Scene& scene) {
        BuildGateStrip(scene);
        c.adjust(scene);
    });
    world.Run(5.0);
    // Without this check, empty logs could simply mean that the car stopped short of the gate.
    ASSERT_GT(world.Object("Car").Position().z, GATE_Z + 10.0f);
    EXPECT_LT(Tilt(world.Object("Car")), 3.0f);
    for (const auto& [object, names] : c.heard) EXPECT_EQ(Log(world, object), names) << object;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PhysicsGatePass,
    testing::Values(PassCase{"driven on its wheels", Drive, {{"Car", {"Gate"}}, {"Gate", {"Car"}}}},
                    PassCase{"collider switched off", SwitchOffCarCollider, {{"Car", {}}, {"Gate", {}}}},
                    PassCase{"frozen, carried by its parent", CarryFrozenCar, {{"Car", {"Gate"}}, {"Gate", {"Car"}}}},
                    PassCase{"collider on a child object",
                             MoveColliderToANose,
                             {{"Nose", {"Gate"}}, {"Car", {"Gate"}}, {"Gate", {"Nose"}}}},
                    PassCase{"gate switches the car's collider off",
                             GateSwitchesTheCarOff,
                             {{"Car", {"Gate"}}, {"Gate", {"Car"}}}}),
    [](const auto& info) { return testsupport::CaseName(info.param.name); });

TEST(PhysicsTrigger, EnteringAgainNeedsLeavingOrSwitchingOffFirst) {
    TestWorld world(BuildGateStrip);
    eng::GameObject& car = world.Object("Car");
    auto placeCar = [&](float z) {
        // The carrier stays at the origin, so local z is also the world z.
        car.localPosition.z = z;
        world.Run(0.1);
    };
    placeCar(GATE_Z);
    // The gate is 1 m deep, so a shift of 0.2 m keeps the overlap and must not count as a new
    // entry.
    placeCar(GATE_Z + 0.2f);  // still inside
    EXPECT_EQ(Log(world, "Car").size(), 1u);
    placeCar(GATE_Z + 20.0f);
    placeCar(GATE_Z);
    EXPECT_EQ(Log(world, "Car").size(), 2u);
    // The car does not move from here on. Disabling its collider has to end the contact, so that
    // enabling it counts as the third entry.
    world.Get<eng::BoxCollider>("Car").SetEnabled(false);
    world.Run(0.1);
    world.Get<eng::BoxCollider>("Car").SetEnabled(true);
    world.Run(0.1);
    EXPECT_EQ(Log(world, "Car"), (Names{"Gate", "Gate", "Gate"}));
}

TEST(PhysicsTrigger, ContactsOfOneStepArriveInRegistrationOrder) {
    TestWorld world([](eng::Scene& scene) {
        BuildStrip(scene);
        AddCar(scene);
        // The three boxes have the same place and size and surround the car from the start, so
        // nothing but the order of creation can decide the order of the log.
        for (const char* name : {"First", "Second", "Third"})
            AddBox(scene, name, Vec3(0.0f, 1.0f, 0.0f), Vec3(4.0f, 4.0f, 6.0f), true);
    });
    world.Run(0.1);
    EXPECT_EQ(Log(world, "Car"), (Names{"First", "Second", "Third"}));
}

TEST(PhysicsTrigger, TriggerCarriedByABodyMeetsStaticCollidersButNotItsOwnBody) {
    TestWorld world([](eng::Scene& scene) {
        BuildStrip(scene);
        eng::GameObject* sensor = AddCar(scene)->CreateChild("Sensor");
        sensor->localPosition.y = -0.5f;  // reaches into the ground and overlaps the chassis
        auto* box = sensor->AddComponent<eng::BoxCollider>();
        box->SetSize(Vec3(1.0f));
        box->SetTrigger(true);
        sensor->AddComponent<TriggerLog>();
    });
    world.Run(1.0);
    // The sensor overlaps the chassis as well, yet its log must hold the ground alone. The car's
    // log gets the same entry because the sensor belongs to the car's body.
    EXPECT_EQ(Log(world, "Sensor"), Names{"Ground"});
    EXPECT_EQ(Log(world, "Car"), Names{"Ground"});
}

}  // namespace
}  // namespace physics_test
