/*
 * Links a collider component to its record in the simulation: enabling joins, disabling leaves,
 * and shape or trigger changes are passed on only while a record exists.
 */
#include "platform/physics/Collider.h"

#include "platform/core/GameObject.h"
#include "platform/physics/ColliderRecord.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/Simulation.h"

namespace eng {

void Collider::SetTrigger(bool isTrigger) {
    if (isTrigger == isTrigger_) return;
    isTrigger_ = isTrigger;
    ShapeChanged();
}

RigidBody* Collider::AttachedRigidBody() const {
    // The search starts at the collider's own object and the nearest active body wins; a disabled
    // one is skipped in favour of a farther ancestor.
    for (const GameObject* o = &Owner(); o; o = o->Parent())
        if (RigidBody* body = o->GetComponent<RigidBody>(); body && body->IsActiveAndEnabled()) return body;
    return nullptr;
}

void Collider::ShapeChanged() {
    if (record_) record_->simulation.ColliderChanged(record_.get());
}

void Collider::OnEnable() { record_.Join(*this); }

void Collider::OnDisable() { record_.Leave(); }

}  // namespace eng
