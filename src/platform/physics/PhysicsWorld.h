#pragma once
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RaycastHit.h"

namespace eng {

namespace physics {
class Simulation;
}

// The physics of an engine, over Bullet: rigid bodies, box colliders, triggers, raycast
// wheels and ray casts. Components join the world of the running engine when they are
// switched on and leave it when they are switched off or destroyed.
//
// Each physics stage of the frame: FixedUpdate → PhysicsStep (objects moved by code carry
// their bodies along, exactly one Bullet step, bodies write their objects' poses) →
// DispatchPhysicsEvents (trigger-enter to the components of both colliders' objects, and of
// their bodies' objects when those are others; ordered by the trigger's registration, then
// the other collider's).
class PhysicsWorld : public EngineService {
public:
    static inline const Vec3 GRAVITY{0.0f, -9.81f, 0.0f};  // m/s²
    static constexpr float UNLIMITED = std::numeric_limits<float>::infinity();

    PhysicsWorld();
    ~PhysicsWorld() override;
    // The physics world of the running engine, or null when it has none.
    static PhysicsWorld* Current();

    void PhysicsStep(float fixedStep) override;
    void DispatchPhysicsEvents() override;

    // The first solid collider along the ray (triggers are passed through). The direction
    // need not be of unit length; an unlimited ray reaches 10 km.
    std::optional<RaycastHit> Raycast(const Vec3& origin, const Vec3& direction, float maxDistance = UNLIMITED);
    // Bullet's collision objects: one per body and per static collider or trigger.
    size_t CollisionObjectCount() const;

private:
    friend class physics::Simulation;

    // A trigger contact that began in the step, until it is dispatched.
    struct Enter {
        Ref<Collider> trigger;
        Ref<Collider> other;
        Ref<GameObject> triggerBody;  // the trigger's rigid body object, when not its own
        Ref<GameObject> otherBody;
    };
    static void SendEnter(const Ref<Collider>& receiver, const Ref<GameObject>& bodyObject, const Ref<Collider>& other);
    static void SendEnterTo(GameObject& object, const Ref<Collider>& other);

    std::unique_ptr<physics::Simulation> simulation_;
    std::vector<Enter> pending_;
};

namespace Physics {
// Raycast on the running engine's physics world; no hit when it has none.
std::optional<RaycastHit> Raycast(const Vec3& origin, const Vec3& direction,
                                  float maxDistance = PhysicsWorld::UNLIMITED);
}  // namespace Physics

}  // namespace eng
