#pragma once
#include <cstdint>
#include <memory>

#include "platform/physics/BulletMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Placement.h"

namespace eng {
class GameObject;
}  // namespace eng

namespace eng::physics {

class Simulation;
struct BodyRecord;

// What a collider's placement is read from: the poses of its object and of the body it is
// placed in (see GameObject::PoseStamp), and its box. While these stay the same the
// placement does too, so it need not be read again.
struct PlacementSource {
    uint64_t objectPose = 0;  // 0 is no pose's stamp: matches nothing read
    uint64_t bodyPose = 0;
    ColliderShape shape;

    bool operator==(const PlacementSource& other) const;
};

// What the world keeps for one registered collider: its box, and either a place in its
// body's compound shape or a collision object of its own (static colliders, triggers).
struct ColliderRecord {
    ColliderRecord(Simulation& owner, Collider& collider, uint64_t registration);
    ~ColliderRecord();

    bool IsTrigger() const;
    bool InCompound() const { return childIndex >= 0; }
    GameObject& Object() const;
    // Where `placed` would be read from now, in the body's object or, without one, the world.
    PlacementSource SourceNow(const GameObject* bodyObject) const;

    Simulation& simulation;
    Collider* component;
    const uint64_t id;           // registration order; orders the trigger events
    BodyRecord* body = nullptr;  // the body it moves with, if any
    std::unique_ptr<btBoxShape> shape;
    std::unique_ptr<btCollisionObject> object;
    int childIndex = -1;     // place in the body's compound shape
    Placement placed;        // as last handed to Bullet
    PlacementSource source;  // what `placed` was last read from
    bool dirty = true;       // shape or attachment waits to be rebuilt
};

// The collider's box in world space.
Placement WorldPlacement(const Collider& collider);
// The collider's box relative to a body's object (its position and rotation, not its scale).
Placement PlacementIn(const Collider& collider, const GameObject& bodyObject);
std::unique_ptr<btBoxShape> MakeBox(const Vec3& halfExtents);
// The collider a collision object stands for; for a body, the child of its compound shape.
ColliderRecord* ColliderAt(const btCollisionObject* object, int childIndex);

}  // namespace eng::physics
