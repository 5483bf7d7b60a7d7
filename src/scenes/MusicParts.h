#pragma once
#include <array>
#include <string_view>

#include "platform/audio/Score.h"
#include "platform/audio/ScoreWriter.h"

// The instruments and the bar-sized figures the game's pieces of music are written with.
namespace scenes::music {

// A triad by name: "Am", "F#m", "Bb", "E".
struct Chord {
    float root = 57.0f;  // MIDI key of the root in the fourth octave's neighbourhood
    bool minor = false;

    // Root, third and fifth, the root in `octave`; index 3 and 4 are root and third an octave up.
    std::array<float, 5> Tones(int octave) const;
    static Chord Named(std::string_view name);
};

eng::Instrument Kick(float gain);
eng::Instrument Snare(float gain);
eng::Instrument Hat(float gain, float decaySeconds, float pan);
eng::Instrument Bass(float gain, float cutoff);
eng::Instrument Pad(float gain, float cutoff);
eng::Instrument Pluck(float gain, float pan);
eng::Instrument Lead(float gain);
eng::Instrument Bell(float gain, float pan);

// The chord held for the bar.
void PadBar(eng::ScoreWriter& w, int pad, double bar, std::string_view chord, float velocity = 0.8f);
// Eighths of the bar: "R" the root in the second octave, "O" an octave up, "F" its fifth,
// "-" holds, "." rests.
void BassBar(eng::ScoreWriter& w, int bass, double bar, std::string_view chord, std::string_view eighths);
// Sixteenths over the chord's tones by index (see Chord::Tones), "." rests.
void ArpeggioBar(eng::ScoreWriter& w, int pluck, double bar, std::string_view chord, int octave,
                 std::string_view sixteenths, float velocity = 0.7f);

}  // namespace scenes::music
