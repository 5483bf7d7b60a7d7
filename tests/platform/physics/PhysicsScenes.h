#pragma once
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CarPhysics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/WheelCollider.h"

namespace physics_test {

constexpr double FRAME = 1.0 / 60.0;
constexpr float STRIP_LENGTH = 3000.0f;  // m of flat ground, from z = -50

// Drives every wheel under its object with the same motor torque and damping rate.
class TorqueDriver : public eng::Component {
public:
    float torque = 0.0f;
    float dampingRate = 0.1f;
    void FixedUpdate() override;
};

// Writes down the name of every collider's object that enters one of its triggers.
class TriggerLog : public eng::Component {
public:
    std::vector<std::string> entered;
    void OnTriggerEnter(eng::Collider& other) override { entered.push_back(other.Owner().name); }
};

// Carries its object along +Z at a set speed, one physics step at a time.
class Mover : public eng::Component {
public:
    float speed = 0.0f;  // m/s
    void FixedUpdate() override;
};

void BuildStrip(eng::Scene& scene);
eng::BoxCollider* AddBox(eng::Scene& scene, const std::string& name, const eng::Vec3& position, const eng::Vec3& size,
                         bool trigger = false);
// "Carrier" at the start line with "Car" below it, settled height, TorqueDriver and TriggerLog.
eng::GameObject* AddCar(eng::Scene& scene, const eng::CarPhysicsSettings& settings = {});

// An engine with a physics world, the scene "test" built by the builder and loaded, and "empty".
struct TestWorld {
    explicit TestWorld(eng::SceneBuilder builder);
    void Run(double seconds);
    eng::GameObject& Object(const std::string& name);
    template <class T>
    T& Get(const std::string& name) {
        return *Object(name).GetComponent<T>();
    }

    eng::Engine engine;
    eng::PhysicsWorld& physics;
};

// Degrees between the object's up and the world's.
float Tilt(const eng::GameObject& object);

}  // namespace physics_test
