#pragma once
#include "platform/math/Math.h"

struct CarRankData;

// The rev needle's sweep over one gear's speed bands: a fraction of 0 at minSpeed, 0.4 at the
// start of the right-switch window, 0.7 at its end and 1 at maxSpeed, straight in between
// (below minSpeed it goes negative). The needle stands at +90° about z at fraction 0 and
// at -90° at fraction 1.
namespace hud {

float NeedleFraction(float speed, const CarRankData& bands);
// The normalised quaternion (0, 0, 1 - 2b, 1): 2·atan(1 - 2b) about z.
eng::Quat NeedleRotation(float fraction);

}  // namespace hud
