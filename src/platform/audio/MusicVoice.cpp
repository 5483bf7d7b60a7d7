/*
 * Synthesises a single note, one sample per call of Next. The constructor turns times in seconds
 * into factors per sample; Next then picks a drum routine or Tone by the instrument's kind. Drums
 * run through fixed decays whatever the note's length, while Tone combines oscillators, Envelope
 * and a filter that Retune closes over time. Each path sets done_ when it has become too quiet.
 * The instrument is held by pointer and must outlive the voice.
 */
#include "platform/audio/MusicVoice.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {
constexpr float TWO_PI = 6.28318530717959f;
constexpr int RETUNE_SAMPLES = 32;
constexpr float SILENT = 1e-4f;
constexpr float DRUM_SILENT = 2e-3f;                   // a drum's tail below this is lost in the mix
constexpr float SEMITONE_PER_OCTAVE_LOG = 0.0577623f;  // ln 2 / 12

// Equal temperament around key 69 at 440 Hz: key 81, twelve steps up, gives 880 Hz.
float KeyHz(float key) { return 440.0f * std::exp2((key - 69.0f) / 12.0f); }
float Cents(float cents) { return std::exp2(cents / 1200.0f); }
// The factor a sample that makes a level fall to 1/e in `seconds`.
float Falling(float seconds, float rate) { return std::exp(-1.0f / (std::max(0.0005f, seconds) * rate)); }

// Moves a decaying level on by one sample; a level too small to hear becomes 0 rather than
// a denormal number, which would make every later multiplication slow.
void Decay(float& level, float factor) {
    level *= factor;
    if (level < 1e-7f) level = 0.0f;
}

Waveform WaveOf(InstrumentKind kind) {
    switch (kind) {
        case InstrumentKind::Bell: return Waveform::Sine;
        case InstrumentKind::Pluck: return Waveform::Square;
        default: return Waveform::Saw;
    }
}
}  // namespace

// Two beats of 0.5 s at 48000 Hz are held for 48000 samples. The release factor uses a third of
// the release time, so about 5% of the level (1/e cubed) is left when that time is up. An attack
// of 0 still takes one sample. The noise is seeded from beat and key, so a note sounds the same in
// every run.
MusicVoice::MusicVoice(const Instrument& instrument, const ScoreNote& note, double secondsPerBeat, float sampleRate)
    : instrument_(&instrument),
      rate_(sampleRate),
      gain_(instrument.gain * note.velocity),
      heldSamples_(static_cast<int>(note.beats * secondsPerBeat * sampleRate)),
      attackStep_(1.0f / std::max(1.0f, instrument.attack * sampleRate)),
      decayFactor_(Falling(instrument.decay, sampleRate)),
      releaseFactor_(Falling(instrument.release / 3.0f, sampleRate)),
      opened_(instrument.envelopeDepth),
      noise_(static_cast<uint32_t>(note.beat * 4096.0) * 2654435761u + static_cast<uint32_t>(note.key)) {
    const float hz = KeyHz(note.key);
    // Only a pad is spread by the full detune: 10 cents put its outer oscillators 10 below and
    // above the note, those of other kinds 5.
    const float spread = instrument.kind == InstrumentKind::Pad ? instrument.detune : 0.5f * instrument.detune;
    hz_ = {hz * Cents(-spread), hz, hz * Cents(spread)};
    const Waveform wave = WaveOf(instrument.kind);
    // Each oscillator starts at its own phase, as analogue ones would.
    oscillators_ = {Oscillator(wave, 0.0f), Oscillator(wave, 0.33f), Oscillator(wave, 0.71f)};
    switch (instrument.kind) {
        // Times to fall to 1/e: the click is gone first (3 ms), then the pitch settles (35 ms),
        // and the body lasts longest (200 ms).
        case InstrumentKind::Kick:
            bodyFactor_ = Falling(0.2f, rate_);
            snapFactor_ = Falling(0.003f, rate_);
            dropFactor_ = Falling(0.035f, rate_);
            break;
        case InstrumentKind::Snare:
            filter_.BandPass(2200.0f, 0.7f, rate_);
            bodyFactor_ = Falling(0.05f, rate_);
            snapFactor_ = Falling(0.14f, rate_);
            break;
        case InstrumentKind::HiHat:
            filter_.HighPass(7500.0f, 0.7f, rate_);
            snapFactor_ = Falling(instrument.decay, rate_);
            break;
        default: break;
    }
}

float MusicVoice::Next() {
    // The stream clears finished voices only at intervals, so a done voice is still asked for
    // samples.
    if (done_) return 0.0f;
    float y = 0.0f;
    switch (instrument_->kind) {
        case InstrumentKind::Kick: y = Kick(); break;
        case InstrumentKind::Snare: y = Snare(); break;
        case InstrumentKind::HiHat: y = Hat(); break;
        default: y = Tone(); break;
    }
    ++age_;
    return gain_ * y;
}

// A thump whose pitch falls fast, with a click at the front.
float MusicVoice::Kick() {
    // The pitch falls from 158 Hz to 48 Hz as drop_ goes from 1 to 0. Adding up the phase, in
    // cycles, keeps the wave continuous while its frequency changes.
    phase_ += (48.0f + 110.0f * drop_) / rate_;
    phase_ -= std::floor(phase_);
    const float y = std::sin(TWO_PI * phase_) * body_ + 0.3f * noise_.Next() * snap_;
    Decay(body_, bodyFactor_);
    Decay(snap_, snapFactor_);
    Decay(drop_, dropFactor_);
    // The body reaches this limit after about 1.24 s (0.2 s times ln 500), which ends the note.
    done_ = body_ < DRUM_SILENT;
    return y;
}

float MusicVoice::Snare() {
    phase_ += 190.0f / rate_;
    phase_ -= std::floor(phase_);
    const float y = 0.5f * std::sin(TWO_PI * phase_) * body_ + 1.6f * filter_.Process(noise_.Next()) * snap_;
    Decay(body_, bodyFactor_);
    Decay(snap_, snapFactor_);
    // The noise outlasts the body, 0.14 s against 0.05 s, so it decides the end, after about 0.87
    // s.
    done_ = snap_ < DRUM_SILENT;
    return y;
}

float MusicVoice::Hat() {
    const float y = filter_.Process(noise_.Next()) * snap_;
    Decay(snap_, snapFactor_);
    done_ = snap_ < DRUM_SILENT;
    return y;
}

// Attack to full, decay to the sustain level, held while the note lasts, then released.
float MusicVoice::Envelope() {
    const float sustain = instrument_->sustain;
    // Tested before the attack, so a note shorter than its attack is released from the level it
    // has reached; one of zero length ends on its first sample.
    if (age_ >= heldSamples_) {
        Decay(level_, releaseFactor_);
        if (level_ < SILENT) done_ = true;
    } else if (attackStep_ > 0.0f) {
        level_ += attackStep_;
        if (level_ >= 1.0f) {
            level_ = 1.0f;
            // A step of 0 marks the attack as over and sends later samples to the decay.
            attackStep_ = 0.0f;
        }
    } else {
        // Shrinks the distance to the sustain level by a constant factor: from 1 towards 0.6 with
        // a factor of 0.5 it goes to 0.8, then 0.7.
        level_ = sustain + (level_ - sustain) * decayFactor_;
    }
    return level_;
}

void MusicVoice::Retune() {
    const Instrument& p = *instrument_;
    // opened_ counts octaves above the cutoff: 2 over a cutoff of 800 Hz opens the filter to 3200
    // Hz.
    filter_.LowPass(p.cutoff * std::exp2(opened_), p.resonance, rate_);
    // One call stands for 32 samples, hence the power; the filter closes at the same pace as the
    // envelope decays.
    Decay(opened_, std::pow(decayFactor_, static_cast<float>(RETUNE_SAMPLES)));
}

float MusicVoice::Tone() {
    const Instrument& p = *instrument_;
    // Starts at 0, so the filter is tuned before the first sample goes through it, then every 32
    // samples to spare the costly exponentials.
    if (--retune_ <= 0) {
        Retune();
        retune_ = RETUNE_SAMPLES;
    }
    float bend = 1.0f;
    const float t = static_cast<float>(age_) / rate_;
    if (p.vibrato > 0.0f && t > 0.15f)
        bend += SEMITONE_PER_OCTAVE_LOG * p.vibrato * std::sin(TWO_PI * 5.5f * t) * std::min(1.0f, (t - 0.15f) / 0.3f);
    float y = 0.0f;
    switch (p.kind) {
        case InstrumentKind::Bass:
            y = 0.7f * oscillators_[1].Next(hz_[1] * bend, rate_) + 0.5f * sub_.Next(0.5f * hz_[1] * bend, rate_);
            break;
        case InstrumentKind::Pad:
            y = 0.4f * (oscillators_[0].Next(hz_[0], rate_) + oscillators_[1].Next(hz_[1], rate_) +
                        oscillators_[2].Next(hz_[2], rate_));
            break;
        case InstrumentKind::Bell: {
            // Its brightness (the depth of its frequency modulation) dies away with the note.
            const float mod = modulator_.Next(3.5f * hz_[1], rate_);
            phase_ += hz_[1] / rate_;
            phase_ -= std::floor(phase_);
            // The modulator runs at 3.5 times the note, which puts overtones halfway between the
            // harmonics. opened_ sets their strength, so they fade as it decays and leave a plain
            // sine.
            y = std::sin(TWO_PI * phase_ + 2.0f * opened_ * mod);
            break;
        }
        default:
            // Only the two outer oscillators sound, so they beat around the note's true pitch.
            y = 0.6f * (oscillators_[0].Next(hz_[0] * bend, rate_) + oscillators_[2].Next(hz_[2] * bend, rate_));
            break;
    }
    const float envelope = Envelope();
    // A bell skips the filter, since its modulation already sets its brightness.
    return (p.kind == InstrumentKind::Bell ? y : filter_.Process(y)) * envelope;
}

}  // namespace eng
