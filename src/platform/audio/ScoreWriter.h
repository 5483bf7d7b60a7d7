#pragma once
#include <initializer_list>
#include <string_view>

#include "platform/audio/Score.h"

namespace eng {

// Writes notes into a score bar by bar (four beats a bar), in a compact text:
//   Hits:  one character a step, "x" a hit, "o" a softer one, "." a rest;
//   Line:  space-separated tokens, one a step: a note name ("E5", "F#3", "Bb4") starts a note,
//          "-" holds the one before, "." is a rest.
// A step is a sixteenth unless told otherwise. The score's notes stay in order of their beat.
class ScoreWriter {
public:
    static constexpr double BEATS_PER_BAR = 4.0;

    explicit ScoreWriter(Score& score) : score_(score) {}

    int Add(const Instrument& instrument);
    void Hits(int instrument, double bar, std::string_view steps, float key = 60.0f, double stepBeats = 0.25);
    void Line(int instrument, double bar, std::string_view tokens, double stepBeats = 0.25, float velocity = 1.0f);
    // A line a bar, from `firstBar` on.
    void Bars(int instrument, double firstBar, std::initializer_list<std::string_view> bars, double stepBeats);
    void Chord(int instrument, double bar, double beats, std::initializer_list<float> keys, float velocity = 1.0f);
    void Note(int instrument, double beat, double beats, float key, float velocity = 1.0f);
    // Ends the piece after this many bars and puts its notes in order.
    void Finish(double bars);

    // The MIDI number of a note name: "C4" is 60, "A4" 69; sharps "#", flats "b".
    static float Key(std::string_view name);

private:
    Score& score_;
};

}  // namespace eng
