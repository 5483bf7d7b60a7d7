#include "platform/physics/WheelDamping.h"

namespace eng::physics {

float WheelDampingForce(float rate, float radius, float groundSpeed, float massShare, float step) {
    const float perSpeed = rate / (radius * radius);  // N per m/s at the road
    return perSpeed * groundSpeed / (1.0f + perSpeed * step / massShare);
}

}  // namespace eng::physics
