#pragma once

namespace eng {

enum class Waveform { Sine, Square, Triangle, Noise, Saw };

// A tone whose phase runs at any frequency; saw and square have their corners smoothed
// (polynomial band-limited steps), so high notes do not fold back as harsh partials.
class Oscillator {
public:
    explicit Oscillator(Waveform waveform = Waveform::Saw, float phase = 0.0f) : waveform_(waveform), phase_(phase) {}
    // The next sample, -1..1, at `hz` for `sampleRate` samples a second.
    float Next(float hz, float sampleRate);
    float Phase() const { return phase_; }

private:
    Waveform waveform_;
    float phase_;
};

}  // namespace eng
