/*
 * Builds the scenes that the physics tests share and steps them through time. A TestWorld sets up
 * an engine with a physics world, registers the given builder and loads its scene at once; Run
 * then advances whole frames, in which the two FixedUpdate components here drive the wheels or
 * move their object.
 */
#include "platform/physics/PhysicsScenes.h"

#include <gtest/gtest.h>

namespace physics_test {

using eng::Vec3;

// Both values are written again at each step, so tests can change the fields between runs.
void TorqueDriver::FixedUpdate() {
    for (eng::WheelCollider* wheel : Owner().GetComponentsInChildren<eng::WheelCollider>()) {
        wheel->SetMotorTorque(torque);
        wheel->SetWheelDampingRate(dampingRate);
    }
}

void Mover::FixedUpdate() { Owner().localPosition.z += speed * eng::Time::DeltaTime(); }

eng::BoxCollider* AddBox(eng::Scene& scene, const std::string& name, const Vec3& position, const Vec3& size,
                         bool trigger) {
    eng::GameObject* box = scene.CreateObject(name);
    box->localPosition = position;
    auto* collider = box->AddComponent<eng::BoxCollider>();
    collider->SetSize(size);
    collider->SetTrigger(trigger);
    return collider;
}

void BuildStrip(eng::Scene& scene) {
    // The centre is at z = 1500 - 50 = 1450, so the strip runs from -50 to 2950, and its top lies
    // at y = -0.5 + 0.5 = 0.
    AddBox(scene, "Ground", Vec3(0.0f, -0.5f, STRIP_LENGTH * 0.5f - 50.0f), Vec3(40.0f, 1.0f, STRIP_LENGTH));
}

eng::GameObject* AddCar(eng::Scene& scene, const eng::CarPhysicsSettings& settings) {
    eng::GameObject* carrier = scene.CreateObject("Carrier");
    eng::GameObject* car = carrier->CreateChild("Car");
    car->localPosition.y = settings.RideHeight();
    eng::BuildCarPhysics(*car, settings);
    car->AddComponent<TorqueDriver>();
    car->AddComponent<TriggerLog>();
    return car;
}

// The reference points to a service held by the engine, which is declared first and so is
// constructed before it.
TestWorld::TestWorld(eng::SceneBuilder builder) : physics(engine.EmplaceService<eng::PhysicsWorld>()) {
    engine.RegisterScene("test", std::move(builder));
    engine.RegisterScene("empty", [](eng::Scene&) {});
    engine.LoadSceneNow("test");
}

void TestWorld::Run(double seconds) {
    // Adding 0.5 rounds to the nearest frame: 0.1 s gives 6 frames even if the division lands just
    // under 6.
    const int frames = static_cast<int>(seconds / FRAME + 0.5);
    for (int i = 0; i < frames; ++i) engine.Frame(FRAME);
}

eng::GameObject& TestWorld::Object(const std::string& name) {
    eng::GameObject* object = engine.Find(name);
    EXPECT_NE(object, nullptr) << name;
    return *object;
}

float Tilt(const eng::GameObject& object) { return eng::Angle(object.Up(), Vec3(0.0f, 1.0f, 0.0f)); }

}  // namespace physics_test
