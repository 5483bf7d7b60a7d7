#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace eng {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

// The engine's convention: left-handed, X right, Y up, Z forward. Euler angles are degrees,
// applied about Z, then X, then Y. The rotation formulas are the usual ones; only the
// renderer turns the picture into OpenGL's right-handed clip space.
Quat Euler(float x, float y, float z);
inline Quat Euler(const Vec3& degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
// Euler angles of a rotation, each in [0, 360).
Vec3 EulerAngles(const Quat& q);
// Rotation whose +Z looks along forward with +Y as close to up as possible.
Quat LookRotation(const Vec3& forward, const Vec3& up = Vec3(0, 1, 0));
Quat AngleAxis(float degrees, const Vec3& axis);
// Normalised linear interpolation, the shorter way round; t clamped to [0, 1].
Quat Lerp(Quat a, Quat b, float t);
Quat Slerp(const Quat& a, const Quat& b, float t);
// Angle in degrees between two rotations.
float Angle(const Quat& a, const Quat& b);
// Angle in degrees between two vectors.
float Angle(const Vec3& a, const Vec3& b);
// Spherical interpolation of vectors: the direction turns by the fraction t of the angle
// between them, the length goes linearly. t is clamped to [0, 1].
Vec3 SlerpVector(const Vec3& a, const Vec3& b, float t);
float Clamp01(float v);
float LerpFloat(float a, float b, float t);              // t clamped to [0, 1]
Vec3 LerpVector(const Vec3& a, const Vec3& b, float t);  // t clamped to [0, 1]
Mat4 TRS(const Vec3& position, const Quat& rotation, const Vec3& scale);

constexpr float KMH_PER_MS = 3.6f;

}  // namespace eng
