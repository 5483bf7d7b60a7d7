#include "scenes/Music.h"
#include "scenes/MusicParts.h"

namespace scenes::Music {

using eng::ScoreWriter;
using namespace scenes::music;

// Up a C major arpeggio to a held chord, with a crash of open hat on the landing.
std::shared_ptr<const eng::Score> VictorySting() {
    auto score = std::make_shared<eng::Score>();
    score->name = "victory";
    score->bpm = 140.0;
    ScoreWriter w(*score);
    const int bell = w.Add(Bell(0.22f, 0.2f));
    const int lead = w.Add(Lead(0.2f));
    const int pad = w.Add(Pad(0.14f, 2600.0f));
    const int kick = w.Add(Kick(0.5f));
    const int crash = w.Add(Hat(0.16f, 0.6f, 0.0f));
    w.Line(bell, 0, "C5 E5 G5 C6 E6 G6 - -", 0.25);
    w.Line(lead, 0, ". . . . . . . . C6 - - - - - - -  - - - - . . . .", 0.25);
    w.Line(lead, 0, ". . . . . . . . E6 - - - - - - -  - - - - . . . .", 0.25);
    w.Chord(pad, 0.5, 3.0, {60.0f, 64.0f, 67.0f, 72.0f});
    w.Hits(kick, 0, "........x.......");
    w.Hits(crash, 0, "........x.......");
    w.Finish(1.5);
    return score;
}

// Three steps down a semitone at a time, each sagging, onto a low minor chord.
std::shared_ptr<const eng::Score> FailSting() {
    auto score = std::make_shared<eng::Score>();
    score->name = "fail";
    score->bpm = 96.0;
    ScoreWriter w(*score);
    eng::Instrument sad = Lead(0.2f);
    sad.cutoff = 1300.0f;
    sad.vibrato = 0.6f;
    const int lead = w.Add(sad);
    const int pad = w.Add(Pad(0.14f, 900.0f));
    const int bass = w.Add(Bass(0.3f, 300.0f));
    w.Line(lead, 0, "G4 - . F#4 - . F4 - . E4 - - - - - -", 0.25);
    w.Chord(pad, 0.75, 2.5, {52.0f, 55.0f, 59.0f});
    w.Note(bass, 2.25, 1.5, 40.0f);
    w.Finish(1.0);
    return score;
}

}  // namespace scenes::Music
