#pragma once
#include "platform/core/Component.h"

// Swells its HUD element a little and back, twice a second, so a warning is told by its
// movement as well as its colour; still with reduced motion.
class CuePulse : public eng::Component {
public:
    static constexpr float SWELL = 0.18f;  // of its size, at the top of a pulse
    static constexpr float PULSES_PER_SECOND = 2.0f;

    void Update() override;
};
