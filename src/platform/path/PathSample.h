#pragma once
#include "platform/math/Math.h"

namespace eng {

// One of the evenly spaced points a path is sampled into.
struct PathSample {
    Vec3 position{0.0f};
    Vec3 forward{0.0f, 0.0f, 1.0f};  // unit tangent, the way the path runs
    Vec3 up{0.0f, 1.0f, 0.0f};       // unit normal at right angles to forward, roll included
    float distance = 0.0f;           // along the path from its start
};

}  // namespace eng
