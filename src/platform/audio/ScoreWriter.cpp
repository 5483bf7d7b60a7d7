/*
 * Turns compact text into score notes. Hits, Line and Chord convert bars to beats and append
 * through Note, while Bars calls Line once for each string. Notes land in the order of the calls,
 * so Finish has to come last to sort them and set the length. The instrument numbers passed in are
 * the ones Add returned.
 */
#include "platform/audio/ScoreWriter.h"

#include <algorithm>
#include <cctype>

namespace eng {
namespace {
constexpr float SOFT_HIT = 0.55f;

// Splits on spaces.
template <class Each>
void ForEachToken(std::string_view text, Each each) {
    size_t at = 0;
    while (at < text.size()) {
        while (at < text.size() && text[at] == ' ') ++at;
        size_t end = at;
        while (end < text.size() && text[end] != ' ') ++end;
        if (end > at) each(text.substr(at, end - at));
        at = end;
    }
}
}  // namespace

int ScoreWriter::Add(const Instrument& instrument) {
    score_.instruments.push_back(instrument);
    return static_cast<int>(score_.instruments.size()) - 1;
}

void ScoreWriter::Note(int instrument, double beat, double beats, float key, float velocity) {
    score_.notes.push_back(ScoreNote{beat, beats, instrument, key, velocity});
}

void ScoreWriter::Hits(int instrument, double bar, std::string_view steps, float key, double stepBeats) {
    const double start = bar * BEATS_PER_BAR;
    for (size_t i = 0; i < steps.size(); ++i) {
        if (steps[i] != 'x' && steps[i] != 'o') continue;
        // The position in the text gives the time: with quarter-beat steps, index 6 in bar 2
        // starts at beat 8 + 1.5 = 9.5. Any character but x and o is a rest.
        Note(instrument, start + static_cast<double>(i) * stepBeats, stepBeats, key, steps[i] == 'x' ? 1.0f : SOFT_HIT);
    }
}

void ScoreWriter::Line(int instrument, double bar, std::string_view tokens, double stepBeats, float velocity) {
    double beat = bar * BEATS_PER_BAR;
    bool holding = false;  // the last note written may still be held
    ForEachToken(tokens, [&](std::string_view token) {
        if (token == "-") {
            // The flag is set only after this call has written a note, so back() is that note. A
            // "-" at the start of a line or after a rest just lets time pass.
            if (holding) score_.notes.back().beats += stepBeats;
        } else if (token == ".") {
            holding = false;
        } else {
            Note(instrument, beat, stepBeats, Key(token), velocity);
            holding = true;
        }
        beat += stepBeats;
    });
}

void ScoreWriter::Bars(int instrument, double firstBar, std::initializer_list<std::string_view> bars,
                       double stepBeats) {
    double bar = firstBar;
    for (std::string_view line : bars) Line(instrument, bar++, line, stepBeats);
}

void ScoreWriter::Chord(int instrument, double bar, double beats, std::initializer_list<float> keys, float velocity) {
    for (float key : keys) Note(instrument, bar * BEATS_PER_BAR, beats, key, velocity);
}

void ScoreWriter::Finish(double bars) {
    score_.beats = bars * BEATS_PER_BAR;
    // Stable, so notes on the same beat keep the order in which they were written.
    std::stable_sort(score_.notes.begin(), score_.notes.end(),
                     [](const ScoreNote& a, const ScoreNote& b) { return a.beat < b.beat; });
}

// Unreadable names give 60, and a name with no octave gets octave 4. "F#3" is 5 + 1 = 6 within the
// octave, then 12 * (3 + 1) + 6 = 54; "C-1" gives 0.
float ScoreWriter::Key(std::string_view name) {
    static constexpr int STEPS[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    if (name.empty()) return 60.0f;
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    if (letter < 'A' || letter > 'G') return 60.0f;
    int key = STEPS[letter - 'A'];
    size_t at = 1;
    if (at < name.size() && (name[at] == '#' || name[at] == 'b')) key += name[at++] == '#' ? 1 : -1;
    int octave = 4;
    if (at < name.size()) {
        const bool negative = name[at] == '-';
        if (negative) ++at;
        octave = 0;
        while (at < name.size() && std::isdigit(static_cast<unsigned char>(name[at])))
            octave = octave * 10 + (name[at++] - '0');
        if (negative) octave = -octave;
    }
    return static_cast<float>(12 * (octave + 1) + key);
}

}  // namespace eng
