/*
 * Evaluates a cubic Bezier segment and its derivative for t from 0 to 1, and measures its control
 * polygon.
 */
#include "platform/path/CubicBezier.h"

namespace eng {

Vec3 CubicBezier::Point(float t) const {
    const float u = 1.0f - t;
    return p0 * (u * u * u) + p1 * (3.0f * u * u * t) + p2 * (3.0f * u * t * t) + p3 * (t * t * t);
}

// Not a unit vector: at t = 0 it is 3 * (p1 - p0), which is zero when those points coincide.
Vec3 CubicBezier::Derivative(float t) const {
    const float u = 1.0f - t;
    return (p1 - p0) * (3.0f * u * u) + (p2 - p1) * (6.0f * u * t) + (p3 - p2) * (3.0f * t * t);
}

float CubicBezier::ControlLength() const { return glm::length(p1 - p0) + glm::length(p2 - p1) + glm::length(p3 - p2); }

}  // namespace eng
