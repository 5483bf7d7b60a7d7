/*
 * Produces a shake as a chain of smooth blends between randomly drawn points, starting and ending
 * at rest. The constructor draws the first point; OffsetAt then steps through the blends as time
 * passes, drawing each further point when its blend begins. A new direction is derived from the
 * previous one, so points must be drawn in order and the wave can't be rewound.
 */
#include "platform/anim/ShakeWave.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/Random.h"

namespace eng {
namespace {
constexpr float TINY = 1e-6f;
constexpr long MAX_SWINGS = 1'000'000;

int SwingCount(float seconds, int vibrato) {
    // Half a second at vibrato 10 gives 5 swings; a vibrato or duration of 0 still gives 1, which
    // keeps the division in DrawPoint valid.
    const long swings = std::lround(static_cast<double>(std::max(0, vibrato)) * std::max(0.0f, seconds));
    return static_cast<int>(std::clamp(swings, 1L, MAX_SWINGS));
}

Vec3 RandomUnitVector() {
    // A uniform height and a uniform angle spread the directions evenly over the sphere.
    const float z = Random::Range(-1.0f, 1.0f);
    const float angle = Random::Range(0.0f, 2.0f * std::numbers::pi_v<float>);
    const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return Vec3(r * std::cos(angle), r * std::sin(angle), z);
}

Vec3 AnyPerpendicular(const Vec3& v) {
    // Crosses with the x axis unless v lies close to it, where the product would be almost zero
    // and couldn't be normalized.
    return glm::normalize(glm::cross(v, std::fabs(v.x) < 0.9f ? Vec3(1, 0, 0) : Vec3(0, 1, 0)));
}

float Smooth(float f) { return 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * f); }
}  // namespace

ShakeWave::ShakeWave(float seconds, const Vec3& strength, int vibrato, float randomness, bool fadeOut)
    : strength_(strength),
      swings_(SwingCount(seconds, vibrato)),
      randomness_(std::clamp(randomness, 0.0f, 180.0f)),
      fadeOut_(fadeOut) {
    to_ = DrawPoint(1);
}

Vec3 ShakeWave::OffsetAt(float t) {
    if (t >= 1.0f) return Vec3(0.0f);
    const int blends = swings_ + 1;
    // With 5 swings there are 6 blends, so t = 0.5 falls exactly on point 3. The cap matters when
    // rounding lifts a t just below 1 to the full blend count. The loop below draws skipped points
    // too, since each direction needs the one before it.
    const int blend = std::min(static_cast<int>(Clamp01(t) * static_cast<float>(blends)), swings_);
    while (blend_ < blend) NextBlend();
    const float f = Clamp01(t * static_cast<float>(blends) - static_cast<float>(blend_));
    return from_ + (to_ - from_) * Smooth(f);
}

void ShakeWave::NextBlend() {
    ++blend_;
    from_ = to_;
    // After the last swing the target is rest, so the wave comes back to zero.
    to_ = blend_ < swings_ ? DrawPoint(blend_ + 1) : Vec3(0.0f);
}

Vec3 ShakeWave::DrawPoint(int point) {
    direction_ = DrawDirection(point);
    // With 5 swings the fading amplitudes are 1, 0.8, 0.6, 0.4 and 0.2.
    const float amplitude = fadeOut_ ? 1.0f - static_cast<float>(point - 1) / static_cast<float>(swings_) : 1.0f;
    return strength_ * direction_ * amplitude;
}

Vec3 ShakeWave::DrawDirection(int point) const {
    if (point == 1) {
        // The random vector can vanish once reduced to the axes in use; the diagonal of those axes
        // then stands in. With no strength on any axis both are zero and the shake stays still.
        const Vec3 first = OnStrengthAxes(RandomUnitVector());
        return glm::length(first) > TINY ? first : OnStrengthAxes(Vec3(1.0f));
    }
    const Vec3 back = -direction_;
    // A zero direction means there is no strength at all, and it has no perpendicular to turn
    // about.
    if (glm::length(back) < TINY) return back;
    // An axis perpendicular to the way back makes the drawn angle the full angle between the two
    // directions.
    Vec3 axis = glm::cross(back, RandomUnitVector());
    axis = glm::length(axis) > TINY ? glm::normalize(axis) : AnyPerpendicular(back);
    const Vec3 turned = OnStrengthAxes(AngleAxis(Random::Range(0.0f, randomness_), axis) * back);
    // With strength on one axis, a turn near 90 degrees leaves almost nothing on it; the swing
    // then goes straight back.
    return glm::length(turned) > TINY ? turned : back;
}

// Keeps a direction to the axes the shake has strength on, as a unit vector there.
Vec3 ShakeWave::OnStrengthAxes(const Vec3& direction) const {
    Vec3 kept = direction;
    for (int axis = 0; axis < 3; ++axis)
        if (std::fabs(strength_[axis]) < TINY) kept[axis] = 0.0f;
    // Back to unit length, so dropping an axis doesn't weaken the swing.
    const float length = glm::length(kept);
    return length > TINY ? kept / length : Vec3(0.0f);
}

}  // namespace eng
