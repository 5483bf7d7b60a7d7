/*
 * Maps a linear fraction to an eased one. The in curves are plain powers, and the out and in-out
 * curves are built from them by mirroring.
 */
#include "platform/anim/Ease.h"

#include <cmath>
#include <numbers>

#include "platform/math/Math.h"

namespace eng {
namespace {
// Runs the in curve at half size, then its mirror image, meeting at 0.5. With Quad, 0.25 gives
// 0.125 and 0.75 gives 0.875.
float InOut(float t, float (*in)(float)) { return t < 0.5f ? 0.5f * in(2.0f * t) : 1.0f - 0.5f * in(2.0f - 2.0f * t); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
}  // namespace

float ApplyEase(Ease ease, float t) {
    t = Clamp01(t);
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return Quad(t);
        // The in curve turned round, fast first: 0.5 gives 0.75.
        case Ease::OutQuad: return 1.0f - Quad(1.0f - t);
        case Ease::InOutQuad: return InOut(t, Quad);
        case Ease::InCubic: return Cubic(t);
        case Ease::OutCubic: return 1.0f - Cubic(1.0f - t);
        case Ease::InOutCubic: return InOut(t, Cubic);
        case Ease::InOutSine: return 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * t);
    }
    return t;
}

}  // namespace eng
