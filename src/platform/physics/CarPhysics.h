#pragma once
#include <array>

#include "platform/math/Math.h"

namespace eng {

class BoxCollider;
class GameObject;
class RigidBody;
class WheelCollider;

// The physical make-up of a drag car on four driven wheels, with the values that pull a
// 1,200 kg car cleanly past 250 km/h on a flat strip. The car object's origin is its centre
// of mass; +Z is forward.
struct CarPhysicsSettings {
    float mass = 1200.0f;               // kg
    Vec3 bodyCenter{0.0f, 0.1f, 0.0f};  // m, chassis box centre from the origin
    Vec3 bodySize{1.8f, 0.8f, 4.2f};    // m, chassis box (width, height, length)
    float wheelBase = 2.6f;             // m, front axle to back axle
    float track = 1.6f;                 // m, left wheel to right wheel
    float mountHeight = 0.0f;           // m, top of the suspension above the origin
    float wheelRadius = 0.35f;          // m
    float suspensionDistance = 0.3f;    // m of travel
    float suspensionSpring = 35000.0f;  // N/m per wheel: about 8 cm of sag under 1,200 kg
    float suspensionDamper = 4500.0f;   // N·s/m per wheel: about 0.7 of critical damping
    float frictionSlip = 3.0f;          // grip, a multiple of the wheel's load
    float wheelDampingRate = 0.1f;      // rolling resistance (see WheelCollider)

    // Height of the origin above flat ground once the car has settled on its springs.
    float RideHeight() const;
};

// Wheels in the order the gear model drives them: front left, front right, back left, back right.
struct CarPhysicsParts {
    RigidBody* body = nullptr;
    BoxCollider* chassis = nullptr;
    std::array<WheelCollider*, 4> wheels{};
};

// Puts a rigid body and a chassis box on the car object and four wheel children under it
// ("WheelFL", "WheelFR", "WheelBL", "WheelBR"), which is where a scene hangs its wheel
// models and drive components.
CarPhysicsParts BuildCarPhysics(GameObject& car, const CarPhysicsSettings& settings = {});

}  // namespace eng
