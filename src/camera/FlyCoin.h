#pragma once
#include "platform/core/Component.h"
#include "platform/math/Math.h"

// The reward coin of the HUD: the flying-coin routine of the flow controller scatters each
// copy's start point and flies it to the money icon. Data only.
class FlyCoin : public eng::Component {
public:
    eng::Vec3 startPos{0.0f};  // world start point of this coin's flight
    float range = 100.0f;      // half-width of the scatter around the flight's start, on X and Y
};
