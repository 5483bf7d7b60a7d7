#pragma once
#include "platform/core/Component.h"
#include "platform/math/Math.h"

// The player's car controller.
// Placeholder: only what the flow controller and the HUD hub call, until the real one lands.
class Player : public eng::Component {
public:
    eng::Vec2 lastMouseClickPos{0.0f};  // press point during Play, screen pixels
};
