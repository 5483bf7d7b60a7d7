#pragma once
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/physics/Placement.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/RecordLink.h"
#include "platform/physics/TriggerContacts.h"

namespace eng {
class Collider;
class GameObject;
class RigidBody;
class WheelCollider;
}  // namespace eng

namespace eng::physics {

struct BodyRecord;
struct ColliderRecord;
struct WheelRecord;

// The Bullet world and what it keeps for the registered components. Components leave at
// once; what joins or changes (bodies, shapes, vehicles) is built before the next step or
// ray cast, once the whole tree it belongs to is known.
class Simulation {
public:
    // Rays said to be unlimited stop here, so Bullet's ray stays finite.
    static constexpr float MAX_RAY_DISTANCE = 10000.0f;  // m

    Simulation();
    ~Simulation();
    Simulation(const Simulation&) = delete;
    Simulation& operator=(const Simulation&) = delete;

    // The simulation of the running engine's physics world, or null when it has none.
    static Simulation* OfRunningEngine();

    BodyRecord* Add(RigidBody& rigidBody);
    ColliderRecord* Add(Collider& collider);
    WheelRecord* Add(WheelCollider& wheel);
    void Remove(BodyRecord* record);
    void Remove(ColliderRecord* record);
    void Remove(WheelRecord* record);
    void ColliderChanged(ColliderRecord* record);

    // Exactly one Bullet step; returns the trigger contacts that began in it.
    std::vector<TriggerContact> Step(float fixedStep);
    std::optional<RaycastHit> Raycast(const Vec3& origin, const Vec3& direction, float maxDistance);
    size_t CollisionObjectCount() const;

private:
    // Bullet's default pools hold 4,096 contact manifolds and collision algorithms, some 4 MB
    // written through at start; a race has a few dozen at once. Past a pool, Bullet takes
    // memory from the heap, so nothing is lost but that memory.
    static btDefaultCollisionConstructionInfo SmallPools();
    void Prepare();
    void ResolveAttachments();
    BodyRecord* FindBody(const GameObject& object) const;
    void SyncBody(BodyRecord& body);
    void SyncOwnObject(ColliderRecord& collider);
    // The collider's new placement, in the body's object or the world, when it has moved; none
    // when it has not, or when its box changed size (it is then rebuilt).
    std::optional<Placement> Moved(ColliderRecord& collider, const GameObject* bodyObject);
    void RebuildCompound(BodyRecord& body);
    void RebuildVehicle(BodyRecord& body);
    void AddOwnObject(ColliderRecord& collider);
    void RemoveOwnObject(ColliderRecord& collider);
    void WriteBack(BodyRecord& body);

    btDefaultCollisionConfiguration configuration_{SmallPools()};
    btCollisionDispatcher dispatcher_{&configuration_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &configuration_};
    std::vector<std::unique_ptr<BodyRecord>> bodies_;
    std::vector<std::unique_ptr<ColliderRecord>> colliders_;
    std::vector<std::unique_ptr<WheelRecord>> wheels_;
    TriggerContacts triggers_;
    uint64_t nextColliderId_ = 1;
    bool attachmentsStale_ = false;
    bool collidersDirty_ = false;  // some collider record waits to be (re)built
};

template <class T>
template <class C>
void RecordLink<T>::Join(C& component) {
    if (Simulation* simulation = Simulation::OfRunningEngine()) record_ = simulation->Add(component);
}

template <class T>
void RecordLink<T>::Leave() {
    if (!record_) return;
    record_->simulation.Remove(record_);
    record_ = nullptr;
}

}  // namespace eng::physics
