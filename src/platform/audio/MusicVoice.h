#pragma once
#include <array>

#include "platform/audio/Biquad.h"
#include "platform/audio/NoiseSource.h"
#include "platform/audio/Oscillator.h"
#include "platform/audio/Score.h"

namespace eng {

// One note of one instrument, from its start to the end of its release. Envelopes move by a
// constant factor a sample, so a note costs a few multiplications a sample beyond its
// oscillators.
class MusicVoice {
public:
    MusicVoice(const Instrument& instrument, const ScoreNote& note, double secondsPerBeat, float sampleRate);

    // The next mono sample.
    float Next();
    bool Done() const { return done_; }
    const Instrument& Part() const { return *instrument_; }

private:
    float Kick();
    float Snare();
    float Hat();
    float Tone();
    float Envelope();
    void Retune();

    const Instrument* instrument_;
    float rate_;
    float gain_;
    std::array<float, 3> hz_{};  // the oscillators' frequencies, detuned apart
    int heldSamples_;            // before the release
    int age_ = 0;                // samples since the start
    bool done_ = false;
    // The envelope: a linear attack, then a glide by a constant factor to the sustain level,
    // then after the note's end a glide to silence.
    float level_ = 0.0f;
    float attackStep_;
    float decayFactor_;
    float releaseFactor_;
    float opened_;  // octaves the filter is still open by
    // A drum's two decaying parts and its body's falling pitch.
    float body_ = 1.0f, bodyFactor_ = 1.0f;
    float snap_ = 1.0f, snapFactor_ = 1.0f;
    float drop_ = 1.0f, dropFactor_ = 1.0f;
    std::array<Oscillator, 3> oscillators_;
    Oscillator sub_{Waveform::Square};
    Oscillator modulator_{Waveform::Sine};
    NoiseSource noise_;
    Biquad filter_;
    float phase_ = 0.0f;
    int retune_ = 0;
};

}  // namespace eng
