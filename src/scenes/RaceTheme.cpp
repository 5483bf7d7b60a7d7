/*
 * Composes the race music as a 40-bar score. RaceTheme adds the instruments first, then writes the
 * sections by absolute bar number: intro 0-3, drive 4-19 with the riff over its second half,
 * breakdown 20-23, turn 24-31 and finale 32-39. Each section gets the instrument indices from
 * AddParts and writes through the same ScoreWriter. The bar numbers are fixed, so lengthening one
 * section means moving those after it and the length given to Finish.
 */
#include <array>

#include "scenes/Music.h"
#include "scenes/MusicParts.h"

namespace scenes::Music {
namespace {

using eng::ScoreWriter;
using namespace scenes::music;

// One chord a bar. The eight-bar sections index it with i % 4, so they go round it twice.
constexpr std::array<const char*, 4> DRIVE{"Em", "C", "G", "D"};
// Eight bars, read without wrapping. The two closing bars of B, the dominant of E minor, lead back
// to the Em that opens the finale.
constexpr std::array<const char*, 8> TURN{"Am", "C", "Em", "D", "Am", "C", "B", "B"};
constexpr const char* ARPEGGIO = "0 1 2 3 2 1 0 1 2 3 4 3 2 1 2 3";

struct Parts {
    int kick, snare, hat, openHat, bass, pad, pluck, lead;
};

Parts AddParts(ScoreWriter& w) {
    // Braces evaluate left to right and the fields are all ints, so a line out of step with Parts
    // still compiles but plays on the wrong instrument.
    return {w.Add(Kick(0.6f)),
            w.Add(Snare(0.32f)),
            w.Add(Hat(0.08f, 0.03f, 0.35f)),
            w.Add(Hat(0.08f, 0.2f, -0.3f)),
            w.Add(Bass(0.30f, 520.0f)),
            w.Add(Pad(0.08f, 2200.0f)),
            w.Add(Pluck(0.10f, 0.4f)),
            w.Add(Lead(0.12f))};
}

void Beat(ScoreWriter& w, const Parts& p, int bar, bool snare) {
    w.Hits(p.kick, bar, "x...x...x...x...");
    w.Hits(p.hat, bar, "xoxoxoxoxoxoxoxo");
    if (snare) w.Hits(p.snare, bar, "....x.......x...");
}

void Drive(ScoreWriter& w, const Parts& p, int bar, const char* chord, bool arpeggio) {
    Beat(w, p, bar, true);
    BassBar(w, p.bass, bar, chord, "R R O R R R O R");
    PadBar(w, p.pad, bar, chord, 0.55f);
    if (arpeggio) ArpeggioBar(w, p.pluck, bar, chord, 4, ARPEGGIO);
}

// Bars 0-3: kick, hats and the bass pulse on E.
void Intro(ScoreWriter& w, const Parts& p) {
    for (int bar = 0; bar < 4; ++bar) {
        Beat(w, p, bar, bar >= 2);
        BassBar(w, p.bass, bar, "Em", "R R R R R R R R");
    }
    w.Hits(p.snare, 3, "............xxxx");
}

void Riff(ScoreWriter& w, const Parts& p) {
    // Each string is one bar: eight steps of 0.5 make four beats, and dashes and dots count as
    // steps too.
    w.Bars(p.lead, 12,
           {"E5 - G5 - B5 - A5 G5", "E5 - - - G5 - E5 D5", "D5 - G5 - B5 - D6 B5", "A5 - - - F#5 - D5 -",
            "E5 - G5 - B5 - E6 D6", "C6 - B5 - G5 - E5 G5", "B5 - A5 - G5 - D5 G5", "F#5 - - - - - . ."},
           0.5);
}

// Bars 20-23: the beat thins to a kick on the one; the pads swell; a snare roll leads out.
void Breakdown(ScoreWriter& w, const Parts& p) {
    for (int i = 0; i < 4; ++i) {
        const int bar = 20 + i;
        PadBar(w, p.pad, bar, DRIVE[static_cast<size_t>(i)], 0.7f + 0.1f * static_cast<float>(i));
        ArpeggioBar(w, p.pluck, bar, DRIVE[static_cast<size_t>(i)], 5, "0 . 2 . 3 . 2 . 1 . 2 . 4 . 3 .", 0.6f);
        w.Hits(p.kick, bar, "x...............");
    }
    w.Hits(p.openHat, 22, "..x...x...x...x.");
    w.Hits(p.snare, 23, "x...x...x.x.xxxx");
}

void Turn(ScoreWriter& w, const Parts& p) {
    for (int i = 0; i < 8; ++i) {
        Drive(w, p, 24 + i, TURN[static_cast<size_t>(i)], true);
        w.Hits(p.openHat, 24 + i, "..x...x...x...x.");
    }
    w.Bars(p.lead, 24,
           {"A5 - C6 - E6 - C6 A5", "G5 - E5 - C5 - E5 G5", "B5 - - - G5 - E5 -", "F#5 - A5 - D6 - A5 -",
            "C6 - B5 - A5 - E5 -", "G5 - - - E5 - G5 -", "F#5 - D#5 - B4 - D#5 F#5", "B5 - - - - - A5 -"},
           0.5);
}

void Finale(ScoreWriter& w, const Parts& p) {
    for (int i = 0; i < 8; ++i) Drive(w, p, 32 + i, DRIVE[static_cast<size_t>(i % 4)], true);
    w.Bars(p.lead, 32,
           {"B5 - - G5 - - E5 G5", "C6 - - G5 - - E5 -", "D6 - - B5 - - G5 B5", "A5 - - - F#5 - A5 -",
            "G5 - B5 - E6 - D6 B5", "C6 - E6 - G6 - E6 C6", "D6 - B5 - G5 - B5 D6", "F#6 - - - - - . ."},
           0.5);
}

}  // namespace

std::shared_ptr<const eng::Score> RaceTheme() {
    auto score = std::make_shared<eng::Score>();
    score->name = "music_race";
    score->bpm = 150.0;
    score->echoBeats = 0.75;
    score->echoFeedback = 0.3f;
    score->level = 0.42f;
    ScoreWriter w(*score);
    const Parts p = AddParts(w);
    Intro(w, p);
    // Bars 4-7 go without the arpeggio and 8-11 add it; it drops out again in 12-19, under the
    // riff.
    for (int i = 0; i < 8; ++i) Drive(w, p, 4 + i, DRIVE[static_cast<size_t>(i % 4)], i >= 4);
    for (int i = 0; i < 8; ++i) Drive(w, p, 12 + i, DRIVE[static_cast<size_t>(i % 4)], false);
    Riff(w, p);
    Breakdown(w, p);
    Turn(w, p);
    Finale(w, p);
    // One past the last bar written, 32 + 7 = 39.
    w.Finish(40);
    return score;
}

}  // namespace scenes::Music
