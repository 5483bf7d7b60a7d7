#include "platform/math/Math.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace eng {
namespace {
float Wrap360(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0.0f) d += 360.0f;
    if (d >= 360.0f) d -= 360.0f;
    return d;
}
}  // namespace

Quat AngleAxis(float degrees, const Vec3& axis) { return glm::angleAxis(glm::radians(degrees), glm::normalize(axis)); }

// Animations turn objects by Euler angles every frame: the axes here are unit already, and
// glm::normalize would give them back bit for bit, so it is left out.
Quat Euler(float x, float y, float z) {
    return glm::angleAxis(glm::radians(y), Vec3(0, 1, 0)) * glm::angleAxis(glm::radians(x), Vec3(1, 0, 0)) *
           glm::angleAxis(glm::radians(z), Vec3(0, 0, 1));
}

Vec3 EulerAngles(const Quat& qIn) {
    // R = Ry * Rx * Rz; read x from the third row, then y and z from the rest.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(qIn));
    // glm is column-major: m[col][row].
    const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sinX);
    float y;
    float z;
    if (std::fabs(sinX) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: put the whole turn into y.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    return Vec3(Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z)));
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    if (glm::length(forward) < 1e-6f) return Quat(1, 0, 0, 0);
    const Vec3 f = glm::normalize(forward);
    Vec3 r = glm::cross(up, f);
    if (glm::length(r) < 1e-6f) r = glm::cross(std::fabs(f.y) < 0.99f ? Vec3(0, 1, 0) : Vec3(1, 0, 0), f);
    r = glm::normalize(r);
    const Vec3 u = glm::cross(f, r);
    glm::mat3 m(r, u, f);
    return glm::normalize(glm::quat_cast(m));
}

Quat Lerp(Quat a, Quat b, float t) {
    t = Clamp01(t);
    if (glm::dot(a, b) < 0.0f) b = -b;
    return glm::normalize(
        Quat(a.w + (b.w - a.w) * t, a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t));
}

Quat Slerp(const Quat& a, const Quat& b, float t) { return glm::slerp(a, b, Clamp01(t)); }

float Angle(const Quat& a, const Quat& b) {
    const float d = std::min(std::fabs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
    return glm::degrees(2.0f * std::acos(d));
}

float Angle(const Vec3& a, const Vec3& b) {
    const float la = glm::length(a);
    const float lb = glm::length(b);
    if (la < 1e-12f || lb < 1e-12f) return 0.0f;
    return glm::degrees(std::acos(std::clamp(glm::dot(a, b) / (la * lb), -1.0f, 1.0f)));
}

Vec3 SlerpVector(const Vec3& a, const Vec3& b, float t) {
    t = Clamp01(t);
    const float la = glm::length(a);
    const float lb = glm::length(b);
    const float length = la + (lb - la) * t;
    if (la < 1e-9f || lb < 1e-9f) return LerpVector(a, b, t);
    const Vec3 da = a / la;
    const Vec3 db = b / lb;
    const float cosAngle = std::clamp(glm::dot(da, db), -1.0f, 1.0f);
    const float angle = std::acos(cosAngle);
    if (angle < 1e-6f) return da * length;
    Vec3 axis = glm::cross(da, db);
    if (glm::length(axis) < 1e-6f) {
        // Opposite directions: turn about any axis at right angles to a.
        axis = glm::cross(da, std::fabs(da.x) < 0.9f ? Vec3(1, 0, 0) : Vec3(0, 1, 0));
    }
    const Vec3 dir = glm::angleAxis(angle * t, glm::normalize(axis)) * da;
    return dir * length;
}

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
float LerpFloat(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
Vec3 LerpVector(const Vec3& a, const Vec3& b, float t) { return a + (b - a) * Clamp01(t); }

Mat4 TRS(const Vec3& position, const Quat& rotation, const Vec3& scale) {
    Mat4 m = glm::translate(Mat4(1.0f), position) * glm::mat4_cast(rotation);
    return glm::scale(m, scale);
}

}  // namespace eng
