#include "hud/RevNeedle.h"

#include <algorithm>

#include "data/CarRankData.h"

namespace hud {
namespace {
constexpr float WINDOW_START = 0.4f;
constexpr float WINDOW_END = 0.7f;

// Where u lies from `from` (0) to `to` (1). The game data allows a band of no width; the
// needle then jumps across it instead of dividing by zero.
float Ramp(float u, float from, float to) {
    if (to > from) return (u - from) / (to - from);
    return u >= to ? 1.0f : 0.0f;
}
}  // namespace

float NeedleFraction(float speed, const CarRankData& bands) {
    const float m = bands.minSpeed;
    const float s1 = bands.minRightSwitchSpeed;
    const float s2 = bands.maxRightSwitchSpeed;
    const float top = bands.maxSpeed;
    const float u = std::max(0.0f, std::min(speed, top));
    if (u <= s1) return WINDOW_START * Ramp(u, m, s1);
    if (u <= s2) return WINDOW_START + (WINDOW_END - WINDOW_START) * Ramp(u, s1, s2);
    return WINDOW_END + (1.0f - WINDOW_END) * Ramp(u, s2, top);
}

eng::Quat NeedleRotation(float fraction) { return glm::normalize(eng::Quat(1.0f, 0.0f, 0.0f, 1.0f - 2.0f * fraction)); }

}  // namespace hud
