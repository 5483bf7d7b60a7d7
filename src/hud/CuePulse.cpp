/*
 * Derives the scale directly from the clock through a raised cosine, running from 1 to 1.18 and
 * back, so no error builds up between frames.
 */
#include "hud/CuePulse.h"

#include <cmath>
#include <numbers>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "services/AccessOptions.h"

void CuePulse::Update() {
    float scale = 1.0f;
    if (!AccessOptions::ReducedMotion()) {
        const double phase = 2.0 * std::numbers::pi * PULSES_PER_SECOND * eng::Time::Now();
        scale += SWELL * static_cast<float>(0.5 - 0.5 * std::cos(phase));
    }
    Owner().localScale = eng::Vec3(scale, scale, 1.0f);
}
