#pragma once
#include "platform/math/Math.h"

namespace eng {

// The offsets of a shake over its duration: vibrato swings per second (at least one) to
// points at the strength on each axis, blended smoothly, then back to rest. Each swing
// heads back the way the last one came, turned away by up to `randomness` degrees (0: a
// straight back-and-forth, 180: any direction). With fade-out the swings shrink linearly.
// Points are drawn from eng::Random as the shake reaches them.
class ShakeWave {
public:
    ShakeWave(float seconds, const Vec3& strength, int vibrato, float randomness, bool fadeOut);

    // Offset at the fraction t in [0, 1] of the shake; exactly zero at 0 and at 1. The
    // fractions of successive calls must not decrease.
    Vec3 OffsetAt(float t);

private:
    // Points: rest, the swings 1 … swings_, rest again. Blend k runs from point k to k + 1.
    void NextBlend();
    Vec3 DrawPoint(int point);
    Vec3 DrawDirection(int point) const;
    Vec3 OnStrengthAxes(const Vec3& direction) const;

    Vec3 strength_;
    int swings_;
    float randomness_;
    bool fadeOut_;
    int blend_ = 0;
    Vec3 direction_{0.0f};
    Vec3 from_{0.0f};
    Vec3 to_{0.0f};
};

}  // namespace eng
