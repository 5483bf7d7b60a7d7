/*
 * Drives Bullet's raycast vehicle from the wheel components of one body. Before each world step,
 * Update copies every wheel's mount, settings and force into Bullet's wheel data, then lets Bullet
 * cast the rays and apply the forces. As all of it is copied anew each time, changed settings and
 * moved wheel objects take effect without a rebuild; only a change in the set of wheels needs a
 * new Vehicle.
 */
#include "platform/physics/Vehicle.h"

#include "platform/core/GameObject.h"
#include "platform/physics/BodyRecord.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/physics/WheelDamping.h"
#include "platform/physics/WheelRecord.h"

namespace eng::physics {
namespace {
// The spring and the ground decide the load; Bullet's own cap would only clip a landing.
constexpr float MAX_SUSPENSION_FORCE = 1e6f;  // N
constexpr float CENTIMETRES_PER_METRE = 100.0f;
// A wheel hangs along its object's -Y and rolls about -X, which makes Bullet's forward +Z.
const Vec3 WHEEL_DOWN(0.0f, -1.0f, 0.0f);
const Vec3 WHEEL_AXLE(-1.0f, 0.0f, 0.0f);

// Expresses the wheel's pose in the body's frame, which Bullet expects, undoing the body's
// rotation.
void Mount(btWheelInfo& info, const GameObject& wheel, const GameObject& bodyObject) {
    const Quat toBody = glm::inverse(bodyObject.Rotation());
    const Quat turn = toBody * wheel.Rotation();
    info.m_chassisConnectionPointCS = ToBt(toBody * (wheel.Position() - bodyObject.Position()));
    info.m_wheelDirectionCS = ToBt(turn * WHEEL_DOWN);
    info.m_wheelAxleCS = ToBt(turn * WHEEL_AXLE);
}

// Bullet's suspension works per kilogram of chassis; the wheel's settings are per wheel in SI.
void Tune(btWheelInfo& info, const WheelCollider& wheel, float chassisMass) {
    info.m_wheelsRadius = wheel.Radius();
    info.m_suspensionRestLength1 = wheel.SuspensionDistance();
    info.m_maxSuspensionTravelCm = wheel.SuspensionDistance() * CENTIMETRES_PER_METRE;
    // Bullet multiplies by the chassis mass again: 35,000 N/m under 1,200 kg is stored as about
    // 29.2.
    info.m_suspensionStiffness = wheel.SuspensionSpring() / chassisMass;
    info.m_wheelsDampingCompression = wheel.SuspensionDamper() / chassisMass;
    info.m_wheelsDampingRelaxation = wheel.SuspensionDamper() / chassisMass;
    info.m_frictionSlip = wheel.FrictionSlip();
    info.m_maxSuspensionForce = MAX_SUSPENSION_FORCE;
}

// The body's speed at the wheel's mount along the wheel's rolling direction.
float GroundSpeed(const btRigidBody& chassis, const btWheelInfo& info) {
    const btTransform& pose = chassis.getCenterOfMassTransform();
    // Up cross axle gives forward: (0, 1, 0) × (-1, 0, 0) = (0, 0, 1) for an unturned wheel.
    const btVector3 forward = pose.getBasis() * (-info.m_wheelDirectionCS).cross(info.m_wheelAxleCS).normalized();
    const btVector3 mount = pose * info.m_chassisConnectionPointCS;
    return chassis.getVelocityInLocalPoint(mount - pose.getOrigin()).dot(forward);
}
}  // namespace

Vehicle::Vehicle(btBroadphaseInterface& broadphase, btRigidBody& chassis, size_t wheelCount)
    : raycaster_(broadphase, chassis), vehicle_(btRaycastVehicle::btVehicleTuning(), &chassis, &raycaster_) {
    // Axis indices for right, up and forward: X, Y and Z.
    vehicle_.setCoordinateSystem(0, 1, 2);
    const btRaycastVehicle::btVehicleTuning tuning;
    // Placeholder values; Update overwrites them before the first ray is cast.
    for (size_t i = 0; i < wheelCount; ++i)
        vehicle_.addWheel(btVector3(0, 0, 0), ToBt(WHEEL_DOWN), ToBt(WHEEL_AXLE), 0.0f, 1.0f, tuning, false);
}

void Vehicle::Update(const BodyRecord& body, float fixedStep) {
    const float mass = body.component->Mass();
    const float massShare = mass / static_cast<float>(body.wheels.size());
    for (size_t i = 0; i < body.wheels.size(); ++i) {
        const WheelCollider& wheel = *body.wheels[i]->component;
        btWheelInfo& info = vehicle_.getWheelInfo(static_cast<int>(i));
        // Mounted before the damping is worked out, because GroundSpeed reads the mount and axes
        // from info.
        Mount(info, wheel.Owner(), body.Object());
        Tune(info, wheel, mass);
        const float damping = WheelDampingForce(wheel.WheelDampingRate(), wheel.Radius(), GroundSpeed(*body.body, info),
                                                massShare, fixedStep);
        // A torque of 700 N·m on a 0.35 m wheel gives 2,000 N, less the damping.
        info.m_engineForce = wheel.MotorTorque() / wheel.Radius() - damping;
    }
    vehicle_.updateVehicle(fixedStep);
}

}  // namespace eng::physics
