#pragma once
#include "platform/math/Math.h"

namespace eng::physics {

// A pose (and box size) as last handed to Bullet. Compared exactly with the pose read again
// from the transforms whenever they have changed, so anything moved by code is noticed.
struct Placement {
    Vec3 position{0.0f};
    Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vec3 halfExtents{0.0f};

    bool operator==(const Placement& other) const {
        return position == other.position && rotation == other.rotation && halfExtents == other.halfExtents;
    }
};

}  // namespace eng::physics
