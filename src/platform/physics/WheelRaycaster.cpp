#include "platform/physics/WheelRaycaster.h"

#include "platform/physics/BoxRayCast.h"

namespace eng::physics {

void* WheelRaycaster::castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) {
    const auto hit = CastRay(broadphase_, from, to, &chassis_);
    if (!hit) return nullptr;
    result.m_hitPointInWorld = from.lerp(to, hit->fraction);
    result.m_hitNormalInWorld = hit->normal;
    result.m_distFraction = hit->fraction;
    // The vehicle only asks whether something was hit; it treats the ground as fixed.
    return const_cast<btCollisionObject*>(hit->object);
}

}  // namespace eng::physics
