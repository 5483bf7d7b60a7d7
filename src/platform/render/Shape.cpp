/*
 * Builds 2D shapes as distance functions together with a bounding box, and combines them into new
 * ones. Each function returns a closure that captures its parameters by value, or takes over the
 * closures of its operands, so a finished shape depends on nothing outside itself. The combining
 * functions must work out the new box along with the new distance, because the shape counts as
 * empty outside that box.
 */
#include "platform/render/Shape.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

namespace eng {

namespace {

// Projects p onto the segment and clamps to its ends. From (0, 0) to (10, 0), the point (13, 4)
// projects to 1.3, is clamped to 1 and lies 5 away. The tiny floor turns a zero-length segment
// into a point instead of dividing by zero.
float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    Vec2 pa = p - a, ba = b - a;
    float h = glm::clamp(glm::dot(pa, ba) / std::max(glm::dot(ba, ba), 1e-12f), 0.0f, 1.0f);
    return glm::length(pa - ba * h);
}

Vec2 OnCircle(Vec2 center, float radius, float degrees) {
    float a = glm::radians(degrees);
    return center + radius * Vec2(std::cos(a), std::sin(a));
}

// fmod keeps the sign of its first operand, hence the added turn. For angle -170, from 150 and
// span 60, the remainder -320 becomes 40, which is inside.
bool InSpan(float angle, float from, float span) {
    float rel = std::fmod(angle - from, 360.0f);
    if (rel < 0.0f) rel += 360.0f;
    return rel <= span;
}

}  // namespace

Shape Circle(Vec2 center, float radius) {
    return {[=](Vec2 p) { return glm::length(p - center) - radius; }, center - Vec2(radius), center + Vec2(radius)};
}

Shape RoundedBox(Vec2 center, Vec2 halfSize, float radius) {
    // A larger radius would push the corner centres past the middle of the box.
    radius = std::min(radius, std::min(halfSize.x, halfSize.y));
    return {[=](Vec2 p) {
                Vec2 q = glm::abs(p - center) - halfSize + Vec2(radius);
                return glm::length(glm::max(q, Vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
            },
            center - halfSize, center + halfSize};
}

Shape Capsule(Vec2 a, Vec2 b, float radius) {
    return {[=](Vec2 p) { return SegmentDistance(p, a, b) - radius; }, glm::min(a, b) - Vec2(radius),
            glm::max(a, b) + Vec2(radius)};
}

Shape Arc(Vec2 center, float radius, float thickness, float from, float to, bool roundEnds) {
    if (to < from) std::swap(from, to);
    float span = std::min(to - from, 360.0f);
    float half = thickness * 0.5f;
    Vec2 startIn = OnCircle(center, radius - half, from), startOut = OnCircle(center, radius + half, from);
    Vec2 endIn = OnCircle(center, radius - half, from + span), endOut = OnCircle(center, radius + half, from + span);
    Vec2 startMid = OnCircle(center, radius, from), endMid = OnCircle(center, radius, from + span);
    float reach = radius + half;
    return {[=](Vec2 p) {
                Vec2 d = p - center;
                float angle = glm::degrees(std::atan2(d.y, d.x));
                if (InSpan(angle, from, span)) return std::fabs(glm::length(d) - radius) - half;
                if (roundEnds) return std::min(glm::length(p - startMid), glm::length(p - endMid)) - half;
                // Flat ends: beyond the span the nearest part of the band may be one of its two
                // straight end edges, and the distance stays zero or above.
                return std::min(SegmentDistance(p, startIn, startOut), SegmentDistance(p, endIn, endOut));
            },
            center - Vec2(reach), center + Vec2(reach)};
}

Shape Polygon(std::vector<Vec2> points) {
    Vec2 lo(1e9f), hi(-1e9f);
    for (Vec2 v : points) {
        lo = glm::min(lo, v);
        hi = glm::max(hi, v);
    }
    return {[points = std::move(points)](Vec2 p) {
                float best = 1e9f;
                bool inside = false;
                // j trails i by one and starts at the last point, which closes the outline. With
                // no points the loop never runs and everything is outside.
                for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
                    Vec2 a = points[i], b = points[j];
                    best = std::min(best, SegmentDistance(p, a, b));
                    // Even-odd test: each edge crossed to the right of p flips the state. The
                    // first condition also rules out horizontal edges, so the division is never by
                    // zero.
                    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
                        inside = !inside;
                }
                return inside ? -best : best;
            },
            lo, hi};
}

Shape Star(Vec2 center, float outer, float inner, int points, float turnDegrees) {
    std::vector<Vec2> corners;
    // Tips and notches alternate every 180 / points degrees: 36 for a five-pointed star.
    for (int i = 0; i < points * 2; ++i)
        corners.push_back(OnCircle(center, i % 2 == 0 ? outer : inner, turnDegrees + 180.0f * i / points));
    return Polygon(std::move(corners));
}

Shape Union(Shape a, Shape b) {
    Vec2 lo = glm::min(a.min, b.min), hi = glm::max(a.max, b.max);
    return {[a = std::move(a.distance), b = std::move(b.distance)](Vec2 p) { return std::min(a(p), b(p)); }, lo, hi};
}

Shape Subtract(Shape a, Shape b) {
    // Cutting away can only shrink a, so its box still holds.
    Vec2 lo = a.min, hi = a.max;
    return {[a = std::move(a.distance), b = std::move(b.distance)](Vec2 p) { return std::max(a(p), -b(p)); }, lo, hi};
}

Shape Intersect(Shape a, Shape b) {
    // Boxes that do not overlap leave lo above hi, an empty box.
    Vec2 lo = glm::max(a.min, b.min), hi = glm::min(a.max, b.max);
    return {[a = std::move(a.distance), b = std::move(b.distance)](Vec2 p) { return std::max(a(p), b(p)); }, lo, hi};
}

Shape Grow(Shape shape, float amount) {
    // Shrinking keeps the old box, which is larger than needed but still encloses the shape.
    Vec2 lo = shape.min - Vec2(std::max(amount, 0.0f)), hi = shape.max + Vec2(std::max(amount, 0.0f));
    return {[d = std::move(shape.distance), amount](Vec2 p) { return d(p) - amount; }, lo, hi};
}

Shape Shell(Shape shape, float width) {
    float half = width * 0.5f;
    Vec2 lo = shape.min - Vec2(half), hi = shape.max + Vec2(half);
    return {[d = std::move(shape.distance), half](Vec2 p) { return std::fabs(d(p)) - half; }, lo, hi};
}

Shape Move(Shape shape, Vec2 offset) {
    return {[d = std::move(shape.distance), offset](Vec2 p) { return d(p - offset); }, shape.min + offset,
            shape.max + offset};
}

}  // namespace eng
