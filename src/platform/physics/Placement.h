#pragma once
#include "platform/math/Math.h"

namespace eng::physics {

// A pose (and box size) as last handed to Bullet. Compared bit for bit with the pose read
// from the transforms before each step, so anything moved by code is noticed exactly.
struct Placement {
    Vec3 position{0.0f};
    Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vec3 halfExtents{0.0f};

    bool operator==(const Placement& other) const {
        return position == other.position && rotation == other.rotation && halfExtents == other.halfExtents;
    }
};

}  // namespace eng::physics
