#pragma once
#include "platform/core/Component.h"
#include "platform/math/Math.h"

// A reward coin of the HUD that flies into the money icon. Data only: the flying-coin routine
// of the flow controller places the copies and moves them.
class FlyCoin : public eng::Component {
public:
    eng::Vec3 startPos{0.0f};  // world start of this coin's flight
    float range = 100.0f;      // half-width of the scatter around the flight's start, on X and Y
};
