/*
 * Assembles a car from components: a rigid body and chassis box on the car object, plus one child
 * object per wheel. The settings supply the dimensions and the suspension values, and RideHeight
 * derives from the same values where the car comes to rest. BuildCarPhysics returns plain pointers
 * to the components, which stay with their objects.
 */
#include "platform/physics/CarPhysics.h"

#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/WheelCollider.h"

namespace eng {
namespace {
constexpr int WHEEL_COUNT = 4;
constexpr const char* WHEEL_NAMES[WHEEL_COUNT] = {"WheelFL", "WheelFR", "WheelBL", "WheelBR"};

WheelCollider* AddWheel(GameObject& car, int index, const CarPhysicsSettings& settings) {
    // Even indices are left and the first two are front, matching WHEEL_NAMES. With the default
    // track 1.6 and wheel base 2.6, index 0 sits at x -0.8, z 1.3 and index 3 at x 0.8, z -1.3.
    const bool left = index % 2 == 0;
    const bool front = index < 2;
    GameObject* wheelObject = car.CreateChild(WHEEL_NAMES[index]);
    wheelObject->localPosition =
        Vec3((left ? -0.5f : 0.5f) * settings.track, settings.mountHeight, (front ? 0.5f : -0.5f) * settings.wheelBase);
    auto* wheel = wheelObject->AddComponent<WheelCollider>();
    wheel->SetRadius(settings.wheelRadius);
    wheel->SetSuspensionDistance(settings.suspensionDistance);
    wheel->SetSuspensionSpring(settings.suspensionSpring);
    wheel->SetSuspensionDamper(settings.suspensionDamper);
    wheel->SetFrictionSlip(settings.frictionSlip);
    wheel->SetWheelDampingRate(settings.wheelDampingRate);
    return wheel;
}
}  // namespace

float CarPhysicsSettings::RideHeight() const {
    // Assumes the load is shared equally. By default 1200 × 9.81 / 4 = 2943 N, which compresses a
    // 35000 N/m spring by 0.084 m, so the origin rests at 0.35 + 0.3 - 0.084 - 0 = 0.566 m. The
    // spring rate must not be zero.
    const float loadPerWheel = mass * -PhysicsWorld::GRAVITY.y / WHEEL_COUNT;
    return wheelRadius + suspensionDistance - loadPerWheel / suspensionSpring - mountHeight;
}

CarPhysicsParts BuildCarPhysics(GameObject& car, const CarPhysicsSettings& settings) {
    CarPhysicsParts parts;
    parts.body = car.AddComponent<RigidBody>();
    parts.body->SetMass(settings.mass);
    parts.chassis = car.AddComponent<BoxCollider>();
    parts.chassis->SetCenter(settings.bodyCenter);
    parts.chassis->SetSize(settings.bodySize);
    for (int i = 0; i < WHEEL_COUNT; ++i) parts.wheels[static_cast<size_t>(i)] = AddWheel(car, i, settings);
    return parts;
}

}  // namespace eng
