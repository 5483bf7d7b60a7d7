/*
 * Works out both controls of each cubic segment from the anchors alone, inner anchors first,
 * because the end controls are derived from the ones placed there.
 */
#include "platform/path/BezierControls.h"

namespace eng {
namespace {
constexpr float THIRD = 1.0f / 3.0f;

Vec3 Direction(const Vec3& from, const Vec3& to, const Vec3& fallback) {
    const Vec3 d = to - from;
    const float length = glm::length(d);
    return length > 1e-6f ? d / length : fallback;
}
}  // namespace

std::vector<Vec3> BezierControls::FromAnchors(const std::vector<Vec3>& anchors) {
    const size_t n = anchors.size();
    if (n < 2) return anchors;
    // Anchor i lands at index 3 * i; 4 anchors make 10 points.
    std::vector<Vec3> points((n - 1) * 3 + 1);
    for (size_t i = 0; i < n; ++i) points[i * 3] = anchors[i];
    if (n == 2) {
        points[1] = anchors[0] + (anchors[1] - anchors[0]) * THIRD;
        points[2] = anchors[0] + (anchors[1] - anchors[0]) * (2.0f * THIRD);
        return points;
    }
    for (size_t i = 1; i + 1 < n; ++i) {
        // If the neighbours coincide, the direction to the next anchor is used, and +Z if that has
        // no length either.
        const Vec3 along =
            Direction(anchors[i - 1], anchors[i + 1], Direction(anchors[i], anchors[i + 1], Vec3(0, 0, 1)));
        points[i * 3 - 1] = anchors[i] - along * (glm::length(anchors[i] - anchors[i - 1]) * THIRD);
        points[i * 3 + 1] = anchors[i] + along * (glm::length(anchors[i + 1] - anchors[i]) * THIRD);
    }
    const size_t last = points.size() - 1;
    // For anchors at 0, 3 and 6 on a line, points[2] is 2, so points[1] becomes 1.
    points[1] = anchors[0] + (points[2] - anchors[0]) * 0.5f;
    points[last - 1] = points[last] + (points[last - 2] - points[last]) * 0.5f;
    return points;
}

}  // namespace eng
