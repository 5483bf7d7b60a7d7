/*
 * Keeps a body's settings in the component and forwards them to Bullet while a record exists.
 * Setters therefore work before the body is enabled, with the stored values standing by until
 * then.
 */
#include "platform/physics/RigidBody.h"

#include <algorithm>

#include "platform/physics/BodyRecord.h"
#include "platform/physics/Simulation.h"

namespace eng {

void RigidBody::SetMass(float kilograms) {
    mass_ = std::max(kilograms, MIN_MASS);
    if (record_) record_->ApplyMass();
}

Vec3 RigidBody::Velocity() const { return record_ ? physics::ToVec3(record_->body->getLinearVelocity()) : velocity_; }

void RigidBody::SetVelocity(const Vec3& metresPerSecond) {
    velocity_ = metresPerSecond;
    // The linear factor scales each axis for Bullet, while `velocity_` keeps the value as
    // requested.
    if (record_) record_->body->setLinearVelocity(physics::ToBt(metresPerSecond) * record_->LinearFactor());
}

void RigidBody::SetDrag(float perSecond) {
    drag_ = std::max(perSecond, 0.0f);
    if (record_) record_->ApplyDrag();
}

void RigidBody::SetUseGravity(bool useGravity) {
    useGravity_ = useGravity;
    if (record_) record_->ApplyGravity();
}

void RigidBody::SetConstraints(int freezeFlags) {
    // Bits outside Freeze::ALL are dropped.
    constraints_ = freezeFlags & Freeze::ALL;
    if (record_) record_->ApplyConstraints();
}

void RigidBody::OnEnable() { record_.Join(*this); }

void RigidBody::OnDisable() {
    // Must precede Leave: the live velocity is read through the record, and the saved copy is what
    // Velocity returns without one.
    velocity_ = Velocity();
    record_.Leave();
}

}  // namespace eng
