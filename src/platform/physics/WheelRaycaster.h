#pragma once
#include <btBulletDynamicsCommon.h>

namespace eng::physics {

// The ray of a raycast wheel: the closest solid box, never a trigger or its own body.
class WheelRaycaster : public btVehicleRaycaster {
public:
    WheelRaycaster(btBroadphaseInterface& broadphase, const btCollisionObject& chassis)
        : broadphase_(broadphase), chassis_(chassis) {}
    void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override;

private:
    btBroadphaseInterface& broadphase_;
    const btCollisionObject& chassis_;
};

}  // namespace eng::physics
