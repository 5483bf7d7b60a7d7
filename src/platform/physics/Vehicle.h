#pragma once
#include <btBulletDynamicsCommon.h>

#include <cstddef>

#include "platform/physics/WheelRaycaster.h"

namespace eng::physics {

struct BodyRecord;

// Bullet's raycast vehicle for the wheels of one body. It runs just before each world step
// rather than as one of the world's actions (which come after the bodies have moved), so the
// velocity read after a step already holds the wheels' answer to that step's gravity.
class Vehicle {
public:
    Vehicle(btBroadphaseInterface& broadphase, btRigidBody& chassis, size_t wheelCount);
    Vehicle(const Vehicle&) = delete;
    Vehicle& operator=(const Vehicle&) = delete;

    // Hands each wheel's mount, settings and drive to Bullet, then casts the wheels' rays and
    // applies their suspension and road forces for the coming step.
    void Update(const BodyRecord& body, float fixedStep);

private:
    WheelRaycaster raycaster_;
    btRaycastVehicle vehicle_;
};

}  // namespace eng::physics
