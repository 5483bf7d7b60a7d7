/*
 * Fronts the simulation for the engine. PhysicsStep runs the simulation and queues the trigger
 * contacts it returns; DispatchPhysicsEvents later empties that queue and calls OnTriggerEnter on
 * both sides. Because component code can run between and during those calls, the queue holds Refs
 * that are tested again before use.
 */
#include "platform/physics/PhysicsWorld.h"

#include "platform/physics/BodyRecord.h"
#include "platform/physics/ColliderRecord.h"
#include "platform/physics/Simulation.h"

namespace eng {
namespace {
// The rigid body's object of a collider, when that is not the collider's own object.
Ref<GameObject> BodyObjectBesides(const physics::ColliderRecord& collider) {
    // Null when both are the same object, which would otherwise receive the same event twice.
    if (!collider.body || &collider.body->Object() == &collider.Object()) return nullptr;
    return &collider.body->Object();
}
}  // namespace

PhysicsWorld::PhysicsWorld() : simulation_(std::make_unique<physics::Simulation>()) {}

PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld* PhysicsWorld::Current() {
    Engine* engine = Engine::TryCurrent();
    return engine ? engine->TryService<PhysicsWorld>() : nullptr;
}

void PhysicsWorld::PhysicsStep(float fixedStep) {
    // Contacts are appended, so those of several steps wait together until the next dispatch.
    for (const physics::TriggerContact& contact : simulation_->Step(fixedStep))
        pending_.push_back(Enter{contact.trigger->component, contact.other->component,
                                 BodyObjectBesides(*contact.trigger), BodyObjectBesides(*contact.other)});
}

void PhysicsWorld::DispatchPhysicsEvents() {
    // The queue is moved out first so that the loop walks a list no callback can change; the clear
    // then leaves the moved-from member definitely empty for new contacts.
    const std::vector<Enter> events = std::move(pending_);
    pending_.clear();
    for (const Enter& enter : events) {
        SendEnter(enter.trigger, enter.triggerBody, enter.other);
        SendEnter(enter.other, enter.otherBody, enter.trigger);
    }
}

void PhysicsWorld::SendEnter(const Ref<Collider>& receiver, const Ref<GameObject>& bodyObject,
                             const Ref<Collider>& other) {
    // If either collider is gone, the contact is dropped for both sides.
    if (!receiver || !other) return;
    SendEnterTo(receiver->Owner(), other);
    if (bodyObject) SendEnterTo(*bodyObject, other);
}

void PhysicsWorld::SendEnterTo(GameObject& object, const Ref<Collider>& other) {
    // Callbacks may add or switch off components; those present now are asked in turn.
    std::vector<Ref<Component>> receivers;
    for (const auto& component : object.Components()) receivers.emplace_back(component.get());
    for (const Ref<Component>& receiver : receivers) {
        // Checked anew for each receiver, since the callback before it may have destroyed the
        // other collider, this object or the component, or switched the component off.
        if (!receiver || !other || object.IsDestroyPending() || !receiver->IsActiveAndEnabled()) continue;
        receiver->OnTriggerEnter(*other);
    }
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance) {
    return simulation_->Raycast(origin, direction, maxDistance);
}

size_t PhysicsWorld::CollisionObjectCount() const { return simulation_->CollisionObjectCount(); }

namespace Physics {
std::optional<RaycastHit> Raycast(const Vec3& origin, const Vec3& direction, float maxDistance) {
    // Without a running engine or a physics world the result is simply no hit.
    PhysicsWorld* world = PhysicsWorld::Current();
    return world ? world->Raycast(origin, direction, maxDistance) : std::nullopt;
}
}  // namespace Physics

}  // namespace eng
