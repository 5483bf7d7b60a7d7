#pragma once
#include "platform/core/Component.h"

namespace eng {
class RigidBody;
class WheelCollider;
}  // namespace eng

// One driven wheel of the player's car: hands the gear model's drive to its physics wheel as
// motor torque, switches the wheel between run and stop damping, and spins the visible wheel
// model in every phase, also while the car rides a path and its wheels touch nothing.
class Wheel : public eng::Component {
public:
    eng::Ref<eng::GameObject> wheel;             // visible wheel model, spun about its local x
    eng::Ref<eng::WheelCollider> wheelCollider;  // the physics wheel on this object (Awake)
    eng::Ref<eng::RigidBody> rg;                 // the car's rigid body (Start)
    float speed = 0.0f;                          // drive value, motor torque in N·m
    float wheelDampingRun = 0.1f;
    float wheelDampingStop = 3.0f;
    float angleWheel = 0.0f;  // degrees

    void SetDrampingRateRun();
    void SetDrampingRateStop();

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
};
