#pragma once
#include "platform/math/Math.h"

namespace eng {

// One cubic segment: from anchor p0 to anchor p3, pulled by the controls p1 and p2.
struct CubicBezier {
    Vec3 p0;
    Vec3 p1;
    Vec3 p2;
    Vec3 p3;

    Vec3 Point(float t) const;
    Vec3 Derivative(float t) const;
    // Length of the control polygon: never shorter than the curve.
    float ControlLength() const;
};

}  // namespace eng
