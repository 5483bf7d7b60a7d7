/*
 * Reads the wave at the current phase and then moves the phase on by hz / sampleRate, so a change
 * of pitch leaves no break in the wave. Noise yields 0 here.
 */
#include "platform/audio/Oscillator.h"

#include <cmath>

namespace eng {
namespace {
constexpr float TWO_PI = 6.28318530717959f;

// The correction that rounds off a jump of the wave at phase 0 over one sample either side.
float Blep(float t, float dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0f;
    }
    if (t > 1.0f - dt) {
        t = (t - 1.0f) / dt;
        return t * t + t + t + 1.0f;
    }
    return 0.0f;
}

float Wrap(float phase) { return phase - std::floor(phase); }
}  // namespace

float Oscillator::Next(float hz, float sampleRate) {
    const float dt = std::fabs(hz) / sampleRate;
    const float t = phase_;
    phase_ += dt;
    if (phase_ >= 1.0f) phase_ = Wrap(phase_);
    switch (waveform_) {
        case Waveform::Sine: return std::sin(TWO_PI * t);
        case Waveform::Triangle: return 4.0f * std::fabs(t - 0.5f) - 1.0f;
        case Waveform::Saw: return 2.0f * t - 1.0f - Blep(t, dt);
        // The square jumps up at phase 0 and down at 0.5. Blep only corrects a jump at 0, so the
        // phase is shifted by half a turn for the second one, with the opposite sign.
        case Waveform::Square: return (t < 0.5f ? 1.0f : -1.0f) + Blep(t, dt) - Blep(Wrap(t + 0.5f), dt);
        case Waveform::Noise: return 0.0f;
    }
    return 0.0f;
}

}  // namespace eng
