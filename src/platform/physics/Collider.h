#pragma once
#include "platform/core/Component.h"
#include "platform/math/Math.h"
#include "platform/physics/RecordLink.h"

namespace eng {

namespace physics {
class Simulation;
struct ColliderRecord;
}  // namespace physics

class RigidBody;

// The box a collider hands to Bullet, in its object's local space (before the object's scale).
struct ColliderShape {
    Vec3 center{0.0f};
    Vec3 size{1.0f};
};

// A collision volume. On an object that has a RigidBody (on itself or an ancestor) it moves
// with that body and is part of its shape; otherwise it is static. A trigger takes no part in
// collisions: it reports trigger-enter to the components of both objects instead, and ray
// casts and wheels pass through it. Switching the component off ends its contacts.
class Collider : public Component {
public:
    bool IsTrigger() const { return isTrigger_; }
    void SetTrigger(bool isTrigger);
    // The body this collider moves with, or null for a static collider.
    RigidBody* AttachedRigidBody() const;
    virtual ColliderShape Shape() const = 0;

    void OnEnable() override;
    void OnDisable() override;

protected:
    // The shape changed: the world rebuilds it before the next step or ray cast.
    void ShapeChanged();

private:
    friend class physics::Simulation;
    bool isTrigger_ = false;
    physics::RecordLink<physics::ColliderRecord> record_;
};

}  // namespace eng
