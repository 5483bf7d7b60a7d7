#pragma once
#include "platform/core/Component.h"

// The start lights.
// Placeholder: only what the flow controller and the HUD hub call, until the real one lands.
class TrafficLightsPlane : public eng::Component {
public:
    void ShowPanel() {}
};
