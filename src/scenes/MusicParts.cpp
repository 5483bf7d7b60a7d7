/*
 * Builds instrument settings and turns chord names and short step strings into notes of a score.
 * Each figure parses its chord with Chord::Named, takes the pitches for one octave from Tones and
 * writes them at the given bar. The instrument functions name only the settings they choose; the
 * rest keep Instrument's own defaults.
 */
#include "scenes/MusicParts.h"

#include <cctype>
#include <string>

namespace scenes::music {
namespace {

using eng::Instrument;
using eng::InstrumentKind;

// Indexes past 4 wrap round to the same five tones, so 7 gives the fifth again and not a higher
// one.
float ToneAt(const Chord& chord, int octave, size_t index) { return chord.Tones(octave)[index % 5]; }

}  // namespace

std::array<float, 5> Chord::Tones(int octave) const {
    // Octave 4 is the one Named parses, so it needs no shift. A minor chord with root 57 in octave
    // 2 has base 33 and gives 33, 36, 40, 45, 48.
    const float base = root + 12.0f * static_cast<float>(octave - 4);
    const float third = base + (minor ? 3.0f : 4.0f);
    return {base, third, base + 7.0f, base + 12.0f, third + 12.0f};
}

Chord Chord::Named(std::string_view name) {
    // An accidental makes the root two characters long. "F#m" gives key "F#4" and minor; "Bb" ends
    // after its root, so it is major. Only one character after the root is read: "Am7" gives plain
    // Am.
    size_t letters = 1;
    if (name.size() > 1 && (name[1] == '#' || name[1] == 'b')) letters = 2;
    Chord chord;
    chord.root = eng::ScoreWriter::Key(std::string(name.substr(0, letters)) + "4");
    chord.minor = name.size() > letters && name[letters] == 'm';
    return chord;
}

Instrument Kick(float gain) { return Instrument{.kind = InstrumentKind::Kick, .gain = gain}; }

Instrument Snare(float gain) {
    return Instrument{.kind = InstrumentKind::Snare, .gain = gain, .pan = 0.05f, .echo = 0.18f};
}

Instrument Hat(float gain, float decaySeconds, float pan) {
    return Instrument{.kind = InstrumentKind::HiHat, .gain = gain, .pan = pan, .decay = decaySeconds};
}

Instrument Bass(float gain, float cutoff) {
    return Instrument{.kind = InstrumentKind::Bass,
                      .gain = gain,
                      .cutoff = cutoff,
                      .resonance = 1.4f,
                      .envelopeDepth = 2.0f,
                      .decay = 0.12f,
                      .sustain = 0.75f,
                      .release = 0.06f};
}

Instrument Pad(float gain, float cutoff) {
    return Instrument{.kind = InstrumentKind::Pad,
                      .gain = gain,
                      .echo = 0.25f,
                      .cutoff = cutoff,
                      .resonance = 0.7f,
                      .attack = 0.35f,
                      .decay = 1.0f,
                      .sustain = 0.8f,
                      .release = 0.9f,
                      .detune = 9.0f};
}

Instrument Pluck(float gain, float pan) {
    // Zero sustain lets the note die away over its decay, however long it is held.
    return Instrument{.kind = InstrumentKind::Pluck,
                      .gain = gain,
                      .pan = pan,
                      .echo = 0.35f,
                      .cutoff = 700.0f,
                      .resonance = 1.8f,
                      .envelopeDepth = 2.5f,
                      .decay = 0.16f,
                      .sustain = 0.0f,
                      .release = 0.12f,
                      .detune = 6.0f};
}

Instrument Lead(float gain) {
    return Instrument{.kind = InstrumentKind::Lead,
                      .gain = gain,
                      .echo = 0.3f,
                      .cutoff = 2400.0f,
                      .resonance = 1.1f,
                      .envelopeDepth = 1.0f,
                      .attack = 0.012f,
                      .decay = 0.3f,
                      .sustain = 0.75f,
                      .release = 0.25f,
                      .detune = 12.0f,
                      .vibrato = 0.25f};
}

// Its ring (the depth of its frequency modulation) dies away over the decay.
Instrument Bell(float gain, float pan) {
    return Instrument{.kind = InstrumentKind::Bell,
                      .gain = gain,
                      .pan = pan,
                      .echo = 0.45f,
                      .envelopeDepth = 1.0f,
                      .decay = 0.5f,
                      .sustain = 0.0f,
                      .release = 0.4f};
}

void PadBar(eng::ScoreWriter& w, int pad, double bar, std::string_view chord, float velocity) {
    const auto tones = Chord::Named(chord).Tones(4);
    w.Chord(pad, bar, eng::ScoreWriter::BEATS_PER_BAR, {tones[0], tones[1], tones[2]}, velocity);
}

// A note is written only once its length is known, at the next note, a rest or the end of the
// pattern. "R - . R" gives a root of one beat at the bar's start and one of half a beat at beat
// 1.5.
void BassBar(eng::ScoreWriter& w, int bass, double bar, std::string_view chord, std::string_view eighths) {
    constexpr double EIGHTH = 0.5;
    const float root = Chord::Named(chord).Tones(2)[0];
    double beat = bar * eng::ScoreWriter::BEATS_PER_BAR;
    double start = 0.0, held = 0.0;
    float key = 0.0f;
    // A held length above zero means a note is pending; clearing it keeps the same note from being
    // written twice.
    auto flush = [&] {
        if (held > 0.0) w.Note(bass, start, held, key, 0.9f);
        held = 0.0;
    };
    for (char step : eighths) {
        if (step == ' ') continue;
        if (step == '-') {
            // A hold after a rest, or at the start of the pattern, has nothing to lengthen and
            // stays silent.
            if (held > 0.0) held += EIGHTH;
        } else {
            flush();
            if (step != '.') {
                key = step == 'O' ? root + 12.0f : step == 'F' ? root + 7.0f : root;
                start = beat;
                held = EIGHTH;
            }
        }
        beat += EIGHTH;
    }
    flush();
}

void ArpeggioBar(eng::ScoreWriter& w, int pluck, double bar, std::string_view chord, int octave,
                 std::string_view sixteenths, float velocity) {
    const Chord c = Chord::Named(chord);
    double beat = bar * eng::ScoreWriter::BEATS_PER_BAR;
    for (char step : sixteenths) {
        if (step == ' ') continue;
        // The cast is needed because isdigit is undefined for a negative char. Characters other
        // than digits and spaces write nothing but still take up their sixteenth.
        if (std::isdigit(static_cast<unsigned char>(step)))
            w.Note(pluck, beat, 0.25, ToneAt(c, octave, static_cast<size_t>(step - '0')), velocity);
        beat += 0.25;
    }
}

}  // namespace scenes::music
