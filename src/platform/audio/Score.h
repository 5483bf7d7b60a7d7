#pragma once
#include <string>
#include <vector>

namespace eng {

enum class InstrumentKind { Kick, Snare, HiHat, Bass, Pad, Pluck, Lead, Bell };

// How one part of a piece sounds. Times in seconds; the melodic kinds run their tone through
// a low-pass filter whose cutoff the envelope may open at each note's start.
struct Instrument {
    InstrumentKind kind = InstrumentKind::Pluck;
    float gain = 0.5f;
    float pan = 0.0f;            // -1 left .. 1 right
    float echo = 0.0f;           // share sent into the piece's echo
    float cutoff = 2000.0f;      // Hz
    float resonance = 0.8f;      // the filter's Q
    float envelopeDepth = 0.0f;  // octaves the cutoff opens at a note's start, closing over `decay`
    float attack = 0.005f;
    float decay = 0.2f;
    float sustain = 0.7f;  // level held after the decay, 0..1
    float release = 0.15f;
    float detune = 0.0f;   // cents between the instrument's oscillators
    float vibrato = 0.0f;  // semitones of vibrato on long notes
};

struct ScoreNote {
    double beat = 0.0;    // start, from the top of the piece
    double beats = 0.25;  // held for
    int instrument = 0;
    float key = 69.0f;  // MIDI note number: 60 middle C, 69 the A of 440 Hz
    float velocity = 1.0f;
};

// A piece of music as notes on a beat grid, played by the music stream.
struct Score {
    std::string name;
    double bpm = 120.0;
    double beats = 0.0;  // one pass; a looping piece starts again here
    std::vector<Instrument> instruments;
    std::vector<ScoreNote> notes;  // in order of their beat
    double echoBeats = 0.75;
    float echoFeedback = 0.35f;
    float level = 1.0f;

    double SecondsPerBeat() const { return 60.0 / bpm; }
    double Seconds() const { return beats * SecondsPerBeat(); }
};

}  // namespace eng
