#pragma once
#include <btBulletDynamicsCommon.h>

// Who meets whom in the broadphase. Bodies meet everything; static colliders meet bodies and
// triggers carried by a body; triggers meet bodies (and, when carried by one, static
// colliders) but never each other; rays and wheels skip triggers.
namespace eng::physics {

constexpr int GROUP_BODY = btBroadphaseProxy::DefaultFilter;
constexpr int GROUP_STATIC = btBroadphaseProxy::StaticFilter;
constexpr int GROUP_TRIGGER = btBroadphaseProxy::SensorTrigger;

constexpr int MASK_BODY = btBroadphaseProxy::AllFilter;
constexpr int MASK_STATIC = btBroadphaseProxy::AllFilter ^ GROUP_STATIC;
constexpr int MASK_TRIGGER = GROUP_BODY;
constexpr int MASK_CARRIED_TRIGGER = GROUP_BODY | GROUP_STATIC;
constexpr int MASK_RAY = btBroadphaseProxy::AllFilter ^ GROUP_TRIGGER;

// What a collision object's user pointer holds.
constexpr int KIND_COLLIDER = 1;  // a ColliderRecord: a static collider or a trigger
constexpr int KIND_BODY = 2;      // a BodyRecord: a rigid body with its compound shape

}  // namespace eng::physics
