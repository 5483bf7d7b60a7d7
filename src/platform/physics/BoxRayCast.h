#pragma once
#include <btBulletDynamicsCommon.h>

#include <optional>

namespace eng::physics {

// A ray's closest hit on a solid box of the world.
struct BoxRayHit {
    const btCollisionObject* object = nullptr;
    int childIndex = -1;    // the child of a body's compound shape, -1 for a box of its own
    btScalar fraction = 1;  // along the ray: 0 at its start, 1 at its end
    btVector3 normal{0, 0, 0};
};

// Casts a ray through the broadphase and tests each box exactly in its own frame: Bullet's
// general convex ray test loses centimetres on a long box such as a drag strip, which would
// shake every wheel riding on it. Triggers are passed through, and so is one object when given
// (a wheel's own body); a ray that starts inside a box does not hit that box.
std::optional<BoxRayHit> CastRay(btBroadphaseInterface& broadphase, const btVector3& from, const btVector3& to,
                                 const btCollisionObject* skipped = nullptr);

}  // namespace eng::physics
