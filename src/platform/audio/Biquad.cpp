/*
 * Computes filter coefficients and glide rates; the per-sample work in the header uses them.
 * Setting a filter again replaces its coefficients but keeps its running state, so it can be
 * retuned while sound passes through.
 */
#include "platform/audio/Biquad.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {
constexpr float PI = 3.14159265358979f;

// The filter's angle, kept below the Nyquist frequency whatever it is asked.
float Omega(float hz, float sampleRate) { return 2.0f * PI * std::clamp(hz, 10.0f, 0.45f * sampleRate) / sampleRate; }
}  // namespace

void Biquad::Set(float b0, float b1, float b2, float a0, float a1, float a2) {
    // Dividing by a0 here spares Process a division on every sample.
    b0_ = b0 / a0;
    b1_ = b1 / a0;
    b2_ = b2 / a0;
    a1_ = a1 / a0;
    a2_ = a2 / a0;
}

void Biquad::LowPass(float hz, float q, float sampleRate) {
    const float w = Omega(hz, sampleRate);
    const float c = std::cos(w);
    const float alpha = std::sin(w) / (2.0f * q);
    // The gain at 0 Hz is 1: both the b and the a terms add up to 2 - 2c.
    Set((1.0f - c) / 2.0f, 1.0f - c, (1.0f - c) / 2.0f, 1.0f + alpha, -2.0f * c, 1.0f - alpha);
}

void Biquad::HighPass(float hz, float q, float sampleRate) {
    const float w = Omega(hz, sampleRate);
    const float c = std::cos(w);
    const float alpha = std::sin(w) / (2.0f * q);
    // The b terms add up to 0, so a constant input dies away.
    Set((1.0f + c) / 2.0f, -(1.0f + c), (1.0f + c) / 2.0f, 1.0f + alpha, -2.0f * c, 1.0f - alpha);
}

void Biquad::BandPass(float hz, float q, float sampleRate) {
    const float w = Omega(hz, sampleRate);
    const float c = std::cos(w);
    const float alpha = std::sin(w) / (2.0f * q);
    Set(alpha, 0.0f, -alpha, 1.0f + alpha, -2.0f * c, 1.0f - alpha);
}

void Smoother::SetTime(float seconds, float sampleRate) {
    // With a time of 10 samples, k_ is 1 - exp(-0.1), about 0.095, and ten steps cover 63% of the
    // way. A time of zero jumps straight to the aim.
    k_ = seconds > 0.0f ? 1.0f - std::exp(-1.0f / (seconds * sampleRate)) : 1.0f;
}

}  // namespace eng
