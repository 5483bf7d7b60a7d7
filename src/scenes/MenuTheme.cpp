/*
 * Writes the menu piece into a score, section by section, from chord names and text patterns.
 * MenuTheme adds the instruments first, since their ids travel in Parts to each section, then
 * fills 32 bars without a gap: 0-3 intro, 4-11 groove, 12-19 lift, 20-23 breather, 24-31 home. The
 * sections write at absolute bar numbers, so making one longer means moving those after it and
 * raising the count given to Finish.
 */
#include <array>

#include "scenes/Music.h"
#include "scenes/MusicParts.h"

namespace scenes::Music {
namespace {

using eng::ScoreWriter;
using namespace scenes::music;

constexpr std::array<const char*, 4> HOME{"Am", "F", "C", "G"};
constexpr std::array<const char*, 8> LIFT{"Dm", "Am", "F", "E", "Dm", "Am", "F", "G"};
constexpr std::array<const char*, 4> BREAK{"F", "G", "Em", "Am"};
// One digit per sixteenth, each an index into Chord::Tones: "0 2 3 2" plays root, fifth, octave,
// fifth.
constexpr const char* ARPEGGIO = "0 2 3 2 1 2 3 4 0 2 3 2 1 2 4 3";

struct Parts {
    int kick, snare, hat, bass, pad, pluck, lead, bell;
};

Parts AddParts(ScoreWriter& w) {
    // Braces evaluate left to right and fill Parts in declaration order. The fields are all int,
    // so a swapped pair would still compile and play on the wrong instrument.
    return {w.Add(Kick(0.55f)),         w.Add(Snare(0.22f)),        w.Add(Hat(0.10f, 0.035f, 0.3f)),
            w.Add(Bass(0.30f, 380.0f)), w.Add(Pad(0.11f, 1500.0f)), w.Add(Pluck(0.13f, -0.35f)),
            w.Add(Lead(0.13f)),         w.Add(Bell(0.10f, 0.4f))};
}

// Bars 0-3: the pads alone, a bell now and then.
void Intro(ScoreWriter& w, const Parts& p) {
    for (int bar = 0; bar < 4; ++bar) PadBar(w, p.pad, bar, HOME[static_cast<size_t>(bar)], 0.7f);
    // 32 steps of a quarter beat make two bars, so E6 falls over Am and C6 over F, the fifth of
    // each.
    w.Line(p.bell, 0, "E6 - - - - - - - . . . . . . . .  C6 - - - - - - - . . . . . . . .", 0.25);
    w.Line(p.bell, 2, "G5 - - - - - - - . . . . . . . .  B5 - - - D6 - - - . . . . . . . .", 0.25);
}

// The beat and the bass under a chord, with the arpeggio.
void Groove(ScoreWriter& w, const Parts& p, int bar, const char* chord, bool backbeat) {
    PadBar(w, p.pad, bar, chord, 0.6f);
    ArpeggioBar(w, p.pluck, bar, chord, 4, ARPEGGIO);
    BassBar(w, p.bass, bar, chord, "R - . R O - R .");
    w.Hits(p.kick, bar, "x.......x.x.....");
    w.Hits(p.hat, bar, "..x...x...x...xo");
    if (backbeat) w.Hits(p.snare, bar, "....x.......x...");
}

// Bars 12-19: the melody over the lifting chords.
void Lift(ScoreWriter& w, const Parts& p) {
    for (int i = 0; i < 8; ++i) Groove(w, p, 12 + i, LIFT[static_cast<size_t>(i)], true);
    w.Bars(p.lead, 12,
           {"D5 - F5 A5 - - G5 F5", "E5 - - - C5 D5 E5 -", "F5 - A5 - C6 - A5 G5", "G#5 - - - E5 - B4 -",
            "D5 - F5 A5 - G5 F5 E5", "E5 - C5 - A4 - C5 E5", "F5 - E5 - D5 - C5 D5", "B4 - - - D5 - G5 -"},
           0.5);
}

// Bars 20-23: the beat drops out; pads and bells.
void Breather(ScoreWriter& w, const Parts& p) {
    for (int i = 0; i < 4; ++i) PadBar(w, p.pad, 20 + i, BREAK[static_cast<size_t>(i)], 0.75f);
    w.Bars(p.bell, 20,
           {"A5 C6 F6 C6 A5 C6 F6 A6", "B5 D6 G6 D6 B5 D6 G6 B6", "G5 B5 E6 B5 G5 B5 E6 G6", "A5 C6 E6 A6 - - - -"},
           0.5);
    // Steps 12 and 14 put two kicks on the bar's last beat, leading into bar 24.
    w.Hits(p.kick, 23, "............x.x.", 60.0f);
}

// Bars 24-31: everything, with the home melody.
void Home(ScoreWriter& w, const Parts& p) {
    for (int i = 0; i < 8; ++i) Groove(w, p, 24 + i, HOME[static_cast<size_t>(i % 4)], true);
    w.Bars(p.lead, 24,
           {"A5 - - E5 - - C5 D5", "C5 - A4 - - - C5 -", "E5 - - G5 - - E5 D5", "D5 - - - B4 - G4 -",
            "A5 - - E5 - - C6 B5", "A5 - - F5 - - A5 C6", "G5 - - E5 - - C5 E5", "D5 - - - - - . ."},
           0.5);
}

}  // namespace

std::shared_ptr<const eng::Score> MenuTheme() {
    auto score = std::make_shared<eng::Score>();
    score->name = "music_menu";
    score->bpm = 100.0;
    score->echoBeats = 0.75;
    score->echoFeedback = 0.38f;
    score->level = 0.6f;
    ScoreWriter w(*score);
    const Parts p = AddParts(w);
    Intro(w, p);
    // HOME goes round twice over bars 4-11; the snare joins for the second round, from bar 8.
    for (int i = 0; i < 8; ++i) Groove(w, p, 4 + i, HOME[static_cast<size_t>(i % 4)], i >= 4);
    Lift(w, p);
    Breather(w, p);
    Home(w, p);
    w.Finish(32);
    return score;
}

}  // namespace scenes::Music
