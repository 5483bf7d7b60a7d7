#pragma once
#include <memory>
#include <vector>

#include "platform/physics/BulletMath.h"
#include "platform/physics/Placement.h"
#include "platform/physics/Vehicle.h"

namespace eng {
class GameObject;
class RigidBody;
}  // namespace eng

namespace eng::physics {

class Simulation;
struct ColliderRecord;
struct WheelRecord;

// What the world keeps for one registered rigid body: the Bullet body, the compound shape
// made of its colliders, and the raycast vehicle of its wheels.
struct BodyRecord {
    BodyRecord(Simulation& owner, RigidBody& rigidBody);
    ~BodyRecord();
    BodyRecord(const BodyRecord&) = delete;
    BodyRecord& operator=(const BodyRecord&) = delete;

    GameObject& Object() const;
    bool InWorld() const { return body->getBroadphaseHandle() != nullptr; }
    // Hand the component's settings to Bullet.
    void ApplyMass();
    void ApplyDrag();
    void ApplyGravity();
    void ApplyConstraints();
    btVector3 LinearFactor() const;

    Simulation& simulation;
    RigidBody* component;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body;
    std::vector<ColliderRecord*> children;  // in compound order
    std::vector<WheelRecord*> wheels;       // in vehicle order
    std::unique_ptr<Vehicle> vehicle;
    Placement readBack;  // the object's pose after our last write
    btTransform beforeStep;
    bool compoundDirty = true;
    bool wheelsDirty = false;
};

// Bullet's damping coefficient for a per-second drag: Bullet scales the velocity by
// (1 - damping)^step, which then equals 1 / (1 + drag × step) at the fixed step.
float BulletDamping(float dragPerSecond, float fixedStep);

}  // namespace eng::physics
