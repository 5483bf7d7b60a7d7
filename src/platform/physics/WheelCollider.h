#pragma once
#include "platform/core/Component.h"
#include "platform/physics/RecordLink.h"

namespace eng {

namespace physics {
class Simulation;
struct WheelRecord;
}  // namespace physics

// A physics wheel of the nearest RigidBody on its object or above it, driven through Bullet's
// raycast wheel model. The object's position is the top of the suspension; the wheel hangs
// along the object's -Y and rolls about its X axis, forward is the object's +Z. Its ray passes
// through triggers and its own body.
//
// Motor torque (N·m) becomes a force at the contact patch: torque / radius.
//
// Damping rate (N·m·s/rad) models the resistance of the wheel's bearings and drive train: a
// torque rate × ω against the wheel's spin ω = v / radius, that is a force rate × v / radius²
// against the car's speed v at each wheel on the ground. For a 1,200 kg car on four wheels of
// 0.35 m at 100 km/h, a rate of 0.1 (driving) costs about 0.08 m/s² and one of 3 (coasting in
// neutral or at the top of a gear) about 2.3 m/s². It is applied implicitly, so it can stop a
// wheel but never turn it backwards. The body's drag adds its per-second linear damping.
class WheelCollider : public Component {
public:
    static constexpr float MIN_RADIUS = 0.01f;  // m; torque / radius must stay finite

    float Radius() const { return radius_; }
    void SetRadius(float metres);
    // Travel of the suspension, from the mount down to the wheel's centre when unloaded.
    float SuspensionDistance() const { return suspensionDistance_; }
    void SetSuspensionDistance(float metres);
    float SuspensionSpring() const { return suspensionSpring_; }
    void SetSuspensionSpring(float newtonsPerMetre);
    float SuspensionDamper() const { return suspensionDamper_; }
    void SetSuspensionDamper(float newtonSecondsPerMetre);
    // Grip: the largest road force as a multiple of the wheel's load.
    float FrictionSlip() const { return frictionSlip_; }
    void SetFrictionSlip(float multipleOfLoad);
    float MotorTorque() const { return motorTorque_; }
    void SetMotorTorque(float newtonMetres) { motorTorque_ = newtonMetres; }
    float WheelDampingRate() const { return wheelDampingRate_; }
    void SetWheelDampingRate(float rate);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class physics::Simulation;
    float radius_ = 0.35f;
    float suspensionDistance_ = 0.3f;
    float suspensionSpring_ = 35000.0f;
    float suspensionDamper_ = 4500.0f;
    float frictionSlip_ = 3.0f;
    float motorTorque_ = 0.0f;
    float wheelDampingRate_ = 0.25f;
    physics::RecordLink<physics::WheelRecord> record_;
};

}  // namespace eng
