/*
 * Holds the wheel's settings within usable ranges and registers it with the simulation while
 * enabled. Setters only store values, because Vehicle::Update reads them before every step.
 */
#include "platform/physics/WheelCollider.h"

#include <algorithm>

#include "platform/physics/Simulation.h"
#include "platform/physics/WheelRecord.h"

namespace eng {

// A radius of 0 becomes 0.01, so divisions by it stay finite.
void WheelCollider::SetRadius(float metres) { radius_ = std::max(metres, MIN_RADIUS); }

void WheelCollider::SetSuspensionDistance(float metres) { suspensionDistance_ = std::max(metres, 0.0f); }

void WheelCollider::SetSuspensionSpring(float newtonsPerMetre) { suspensionSpring_ = std::max(newtonsPerMetre, 0.0f); }

void WheelCollider::SetSuspensionDamper(float newtonSecondsPerMetre) {
    suspensionDamper_ = std::max(newtonSecondsPerMetre, 0.0f);
}

void WheelCollider::SetFrictionSlip(float multipleOfLoad) { frictionSlip_ = std::max(multipleOfLoad, 0.0f); }

void WheelCollider::SetWheelDampingRate(float rate) { wheelDampingRate_ = std::max(rate, 0.0f); }

// Without a running physics world, this leaves the wheel unregistered.
void WheelCollider::OnEnable() { record_.Join(*this); }

void WheelCollider::OnDisable() { record_.Leave(); }

}  // namespace eng
