/*
 * Mirrors the registered bodies, colliders and wheels in a Bullet world, steps it and casts rays
 * through it. Components join and leave through Add and Remove, which mostly set flags; Prepare
 * turns the flags into compounds, collision objects and vehicles before each step or ray cast. A
 * solid collider under a body becomes a box in that body's compound, while a trigger or a collider
 * without a body gets an object of its own. Poses go from objects to Bullet in Prepare and, for
 * bodies, back in WriteBack. Bullet holds raw pointers into the records, so a record leaves Bullet
 * before it is freed.
 */
#include "platform/physics/Simulation.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/physics/BodyRecord.h"
#include "platform/physics/BoxRayCast.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ColliderRecord.h"
#include "platform/physics/CollisionGroups.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/physics/WheelRecord.h"

namespace eng::physics {
namespace {
// Frees the record, so every other pointer to it must have been dropped or must not be read again.
template <class T>
void EraseRecord(std::vector<std::unique_ptr<T>>& records, const T* record) {
    std::erase_if(records, [record](const std::unique_ptr<T>& r) { return r.get() == record; });
}

btTransform PoseOf(const Placement& placement) { return ToBt(placement.position, placement.rotation); }
}  // namespace

btDefaultCollisionConstructionInfo Simulation::SmallPools() {
    constexpr int POOL = 128;
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = POOL;
    info.m_defaultMaxCollisionAlgorithmPoolSize = POOL;
    return info;
}

Simulation::Simulation() {
    world_.setGravity(ToBt(PhysicsWorld::GRAVITY));
    // Static colliders sleep and only ever move when we move them (and update them then).
    world_.setForceUpdateAllAabbs(false);
}

// The records are destroyed before world_, being declared after it, so their objects have to leave
// the world here while both exist. Clearing each component's link makes a later OnDisable do
// nothing instead of calling into a simulation that is gone.
Simulation::~Simulation() {
    for (auto& wheel : wheels_) wheel->component->record_.Set(nullptr);
    for (auto& collider : colliders_) {
        collider->component->record_.Set(nullptr);
        if (collider->object) RemoveOwnObject(*collider);
    }
    for (auto& body : bodies_) {
        body->component->record_.Set(nullptr);
        body->vehicle.reset();
        if (body->InWorld()) world_.removeRigidBody(body->body.get());
    }
}

// ---- registration ----------------------------------------------------------------------

Simulation* Simulation::OfRunningEngine() {
    PhysicsWorld* world = PhysicsWorld::Current();
    return world ? world->simulation_.get() : nullptr;
}

// The pointer handed out stays valid while bodies_ grows, since the vector moves only the
// unique_ptrs. A new body may take colliders and wheels below it from a body higher up, hence the
// stale attachments.
BodyRecord* Simulation::Add(RigidBody& rigidBody) {
    bodies_.push_back(std::make_unique<BodyRecord>(*this, rigidBody));
    attachmentsStale_ = true;
    return bodies_.back().get();
}

// The vehicle refers to the Bullet body, so it goes first. Colliders and wheels then drop their
// pointers to the record before it is freed.
void Simulation::Remove(BodyRecord* record) {
    record->vehicle.reset();
    if (record->InWorld()) world_.removeRigidBody(record->body.get());
    for (auto& collider : colliders_) {
        if (collider->body != record) continue;
        collider->body = nullptr;
        collider->childIndex = -1;
        // Dirty, so the next Prepare gives the collider a new home: the compound of a body higher
        // up, or an object of its own.
        collider->dirty = true;
        collidersDirty_ = true;
    }
    for (auto& wheel : wheels_)
        if (wheel->body == record) wheel->body = nullptr;
    EraseRecord(bodies_, record);
    attachmentsStale_ = true;
}

ColliderRecord* Simulation::Add(Collider& collider) {
    // Ids count up and are not reused, so a trigger contact remembered for an old collider can't
    // be taken for one of a new collider.
    colliders_.push_back(std::make_unique<ColliderRecord>(*this, collider, nextColliderId_++));
    attachmentsStale_ = true;
    // Set here too, because a collider with no body above it passes through ResolveAttachments
    // unchanged.
    collidersDirty_ = true;
    return colliders_.back().get();
}

// Takes the collider out of Bullet at once, from its own object or its body's compound, whichever
// it is in. With record->body cleared, the rebuild passes over it; one not built yet is just
// erased.
void Simulation::Remove(ColliderRecord* record) {
    triggers_.Forget(record->id);
    if (record->object) RemoveOwnObject(*record);
    if (BodyRecord* body = record->InCompound() ? record->body : nullptr) {
        // Rebuilt before the record goes, while the old compound still points at its box.
        record->body = nullptr;
        RebuildCompound(*body);
    }
    EraseRecord(colliders_, record);
}

// Only marks the record; Bullet keeps the old box until Prepare. The body's compound is marked for
// triggers as well, so a box that has turned into a trigger leaves it.
void Simulation::ColliderChanged(ColliderRecord* record) {
    record->dirty = true;
    collidersDirty_ = true;
    record->source = {};
    if (record->body) record->body->compoundDirty = true;
}

WheelRecord* Simulation::Add(WheelCollider& wheel) {
    wheels_.push_back(std::make_unique<WheelRecord>(WheelRecord{*this, &wheel}));
    attachmentsStale_ = true;
    return wheels_.back().get();
}

// Unlike a wheel that joins, one that leaves has its vehicle rebuilt at once: body.wheels still
// points at the freed record. Erasing first keeps it out of the new list.
void Simulation::Remove(WheelRecord* record) {
    BodyRecord* body = record->body;
    EraseRecord(wheels_, record);
    if (body) RebuildVehicle(*body);
}

// ---- building what joined or changed ---------------------------------------------------

void Simulation::Prepare() {
    // Attachments come first, as everything below depends on which body a collider or wheel
    // belongs to.
    if (attachmentsStale_) ResolveAttachments();
    {
        // Nothing moves objects while they are read: the track's shared parents are checked once.
        const GameObject::PoseBatch batch;
        // Syncing comes before the rebuilds because it can find a resized box, which marks its
        // collider and compound dirty for the passes below.
        for (auto& body : bodies_) SyncBody(*body);
        for (auto& collider : colliders_)
            if (collider->object && !collider->dirty) SyncOwnObject(*collider);
    }
    // Old objects leave the world before any rebuild, since a rebuild replaces the shape they
    // point at.
    if (collidersDirty_) {
        for (auto& collider : colliders_)
            if (collider->object && collider->dirty) RemoveOwnObject(*collider);
    }
    for (auto& body : bodies_)
        if (body->compoundDirty) RebuildCompound(*body);
    // What is still dirty now is a static collider or a trigger.
    if (collidersDirty_) {
        // RebuildCompound has cleared the flag on each box it took in, so those are passed over
        // here.
        for (auto& collider : colliders_)
            if (collider->dirty) AddOwnObject(*collider);
        collidersDirty_ = false;
    }
    for (auto& body : bodies_)
        if (body->wheelsDirty) RebuildVehicle(*body);
}

// Finds the body of each collider and wheel again. When it has changed, both the old and the new
// body are marked, so one gives the part up and the other takes it in.
void Simulation::ResolveAttachments() {
    for (auto& collider : colliders_) {
        BodyRecord* found = FindBody(collider->Object());
        if (found == collider->body) continue;
        if (collider->body) collider->body->compoundDirty = true;
        if (found) found->compoundDirty = true;
        collider->body = found;
        // The placement was measured from another object, so it has to be read afresh.
        collider->dirty = true;
        collidersDirty_ = true;
    }
    for (auto& wheel : wheels_) {
        BodyRecord* found = FindBody(wheel->component->Owner());
        if (found == wheel->body) continue;
        if (wheel->body) wheel->body->wheelsDirty = true;
        if (found) found->wheelsDirty = true;
        wheel->body = found;
    }
    attachmentsStale_ = false;
}

// Climbs from the object itself to the root, so the nearest body wins. Each level searches all
// bodies, which is why this runs only when attachments are stale.
BodyRecord* Simulation::FindBody(const GameObject& object) const {
    for (const GameObject* o = &object; o; o = o->Parent())
        for (const auto& body : bodies_)
            if (&body->Object() == o) return body.get();
    return nullptr;
}

// Builds the compound anew from every solid collider of the body. The body is out of the world
// while its shape and mass change, and is added back last.
void Simulation::RebuildCompound(BodyRecord& body) {
    if (body.InWorld()) world_.removeRigidBody(body.body.get());
    for (ColliderRecord* old : body.children) old->childIndex = -1;
    body.children.clear();
    // False leaves out Bullet's bounding tree over the children.
    auto compound = std::make_unique<btCompoundShape>(false);
    for (auto& collider : colliders_) {
        if (collider->body != &body || collider->IsTrigger()) continue;
        collider->placed = PlacementIn(*collider->component, body.Object());
        collider->source = collider->SourceNow(&body.Object());
        collider->shape = MakeBox(collider->placed.halfExtents);
        compound->addChildShape(PoseOf(collider->placed), collider->shape.get());
        // Equals the index of the child in the Bullet compound, because both lists grow together;
        // SyncBody relies on that to move the right box.
        collider->childIndex = static_cast<int>(body.children.size());
        collider->dirty = false;
        body.children.push_back(collider.get());
    }
    // The body gets the new compound before the next line frees the old one.
    body.body->setCollisionShape(compound.get());
    body.compound = std::move(compound);
    body.ApplyMass();
    world_.addRigidBody(body.body.get(), GROUP_BODY, MASK_BODY);
    body.compoundDirty = false;
}

// Wheels are listed in registration order, and the vehicle numbers its wheels the same way. A body
// without wheels gets no vehicle, so Vehicle::Update never divides the mass by zero wheels.
void Simulation::RebuildVehicle(BodyRecord& body) {
    body.vehicle.reset();
    body.wheels.clear();
    for (auto& wheel : wheels_)
        if (wheel->body == &body) body.wheels.push_back(wheel.get());
    if (!body.wheels.empty()) body.vehicle = std::make_unique<Vehicle>(broadphase_, *body.body, body.wheels.size());
    body.wheelsDirty = false;
}

void Simulation::AddOwnObject(ColliderRecord& collider) {
    const bool trigger = collider.IsTrigger();
    const bool carried = collider.body != nullptr;
    collider.placed = WorldPlacement(*collider.component);
    collider.source = collider.SourceNow(nullptr);
    collider.shape = MakeBox(collider.placed.halfExtents);
    collider.object = std::make_unique<btCollisionObject>();
    collider.object->setCollisionShape(collider.shape.get());
    collider.object->setWorldTransform(PoseOf(collider.placed));
    collider.object->setUserPointer(&collider);
    collider.object->setUserIndex(KIND_COLLIDER);
    // Without contact response Bullet still records a trigger's contacts, which TriggerContacts
    // reads, but pushes nothing apart.
    collider.object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                                       (trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
    // A trigger carried by a body must stay awake to meet static colliders.
    collider.object->forceActivationState(carried ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    const int mask = !trigger ? MASK_STATIC : carried ? MASK_CARRIED_TRIGGER : MASK_TRIGGER;
    world_.addCollisionObject(collider.object.get(), trigger ? GROUP_TRIGGER : GROUP_STATIC, mask);
    collider.dirty = false;
}

// The world keeps a raw pointer to the object, so it is removed before being freed. The shape
// stays with the record until a rebuild replaces it.
void Simulation::RemoveOwnObject(ColliderRecord& collider) {
    world_.removeCollisionObject(collider.object.get());
    collider.object.reset();
}

// ---- transforms to Bullet and back ------------------------------------------------------

void Simulation::SyncBody(BodyRecord& body) {
    const Placement now{body.Object().Position(), body.Object().Rotation(), Vec3(0.0f)};
    bool moved = false;
    // readBack is the pose the object had after the last write-back, so a difference means
    // something other than the step moved it.
    if (!(now == body.readBack)) {
        // Moved by code or carried by a parent: the body follows, keeping its velocity.
        body.body->setWorldTransform(PoseOf(now));
        body.body->setInterpolationWorldTransform(PoseOf(now));
        body.readBack = now;
        moved = true;
    }
    // Stops once Moved finds a resized box, since the whole compound will then be rebuilt.
    for (size_t i = 0; i < body.children.size() && !body.compoundDirty; ++i) {
        const std::optional<Placement> placement = Moved(*body.children[i], &body.Object());
        if (!placement) continue;
        body.compound->updateChildTransform(static_cast<int>(i), PoseOf(*placement));
        moved = true;
    }
    // updateAabbs passes over sleeping bodies, so one moved by code would otherwise keep its old
    // bounds.
    if (moved && body.InWorld()) world_.updateSingleAabb(body.body.get());
}

void Simulation::SyncOwnObject(ColliderRecord& collider) {
    // A new box marks the record dirty (it is then rebuilt, not synced), so only the object's
    // pose can have changed here: most colliders of a track never move.
    if (collider.Object().PoseStamp() == collider.source.objectPose) return;
    const std::optional<Placement> placement = Moved(collider, nullptr);
    if (!placement) return;
    collider.object->setWorldTransform(PoseOf(*placement));
    world_.updateSingleAabb(collider.object.get());
}

std::optional<Placement> Simulation::Moved(ColliderRecord& collider, const GameObject* bodyObject) {
    const PlacementSource source = collider.SourceNow(bodyObject);
    // Nothing it is read from has changed: most colliders of a track never move.
    if (source == collider.source) return std::nullopt;
    const Placement placement =
        bodyObject ? PlacementIn(*collider.component, *bodyObject) : WorldPlacement(*collider.component);
    // A Bullet box can't follow a new size by a transform, so the collider is marked for
    // rebuilding instead.
    if (placement.halfExtents != collider.placed.halfExtents) {
        ColliderChanged(&collider);
        return std::nullopt;
    }
    // Stored even if the placement proves equal, so the next call can stop at the first test.
    collider.source = source;
    if (placement == collider.placed) return std::nullopt;
    collider.placed = placement;
    return placement;
}

void Simulation::WriteBack(BodyRecord& body) {
    const btTransform& pose = body.body->getWorldTransform();
    // A body the step did not move, such as a sleeping one, leaves its object untouched.
    if (pose == body.beforeStep) return;
    GameObject& object = body.Object();
    object.SetPosition(ToVec3(pose.getOrigin()));
    object.SetRotation(glm::normalize(ToQuat(pose.getRotation())));
    // Read back from the object rather than copied from Bullet: passing through parent transforms
    // may round the values, and SyncBody compares exactly.
    body.readBack = {object.Position(), object.Rotation(), Vec3(0.0f)};
}

// ---- stepping and queries ---------------------------------------------------------------

std::vector<TriggerContact> Simulation::Step(float fixedStep) {
    Prepare();
    // Wheel rays must see the other bodies where they are now.
    world_.updateAabbs();
    for (auto& body : bodies_) {
        body->beforeStep = body->body->getWorldTransform();
        if (body->vehicle) body->vehicle->Update(*body, fixedStep);
    }
    // One step of exactly fixedStep; Bullet's own sub-stepping stays off.
    world_.stepSimulation(fixedStep, 0, fixedStep);
    for (auto& body : bodies_) WriteBack(*body);
    return triggers_.Update(dispatcher_);
}

std::optional<RaycastHit> Simulation::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance) {
    const float length = glm::length(direction);
    // Written as negated comparisons so that NaN is turned away along with zero and negative
    // values.
    if (!(length > 0.0f) || !(maxDistance > 0.0f)) return std::nullopt;
    Prepare();
    // Bodies have moved since their boxes were last put in the broadphase.
    world_.updateAabbs();
    const float reach = std::min(maxDistance, MAX_RAY_DISTANCE);
    const btVector3 from = ToBt(origin);
    // Dividing by length makes reach a distance in metres: direction (0, 0, 2) with maxDistance 50
    // ends 50 m away, and a hit at fraction 0.2 is reported at 10 m.
    const btVector3 to = ToBt(origin + direction / length * reach);
    const auto hit = CastRay(broadphase_, from, to);
    if (!hit) return std::nullopt;
    ColliderRecord* collider = ColliderAt(hit->object, hit->childIndex);
    if (!collider) return std::nullopt;
    return RaycastHit{ToVec3(from.lerp(to, hit->fraction)), glm::normalize(ToVec3(hit->normal)), hit->fraction * reach,
                      collider->component, &collider->Object()};
}

// A body counts once however many boxes it has; whatever still waits for Prepare is not counted.
size_t Simulation::CollisionObjectCount() const { return static_cast<size_t>(world_.getNumCollisionObjects()); }

}  // namespace eng::physics
