/*
 * Checks the two looping themes as scores and the two stings as rendered sound. Bars cuts a score
 * into comparable 4-beat bars, and Period uses them to find the shortest shift at which the loop
 * matches itself.
 */
#include "scenes/Music.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

#include "platform/audio/MusicStream.h"

// The game's two pieces of music, as written.
namespace {

using Bar = std::vector<std::tuple<int, float, double, double>>;  // instrument, key, beat in the bar, length

// Beats are stored relative to their bar, so equal bars match wherever they stand: a note at beat
// 9.5 goes to bar 2 at 1.5. Notes past the last whole bar are dropped, and sorting makes the order
// in the score irrelevant.
std::vector<Bar> Bars(const eng::Score& score) {
    std::vector<Bar> bars(static_cast<size_t>(score.beats / 4.0));
    for (const eng::ScoreNote& note : score.notes) {
        const auto bar = static_cast<size_t>(note.beat / 4.0);
        if (bar < bars.size())
            bars[bar].emplace_back(note.instrument, note.key, note.beat - 4.0 * static_cast<double>(bar), note.beats);
    }
    for (Bar& bar : bars) std::sort(bar.begin(), bar.end());
    return bars;
}

// The fewest bars after which the looping piece plays the same again.
size_t Period(const eng::Score& score) {
    const std::vector<Bar> bars = Bars(score);
    // The shift wraps round the end: 16 bars made of one 4-bar phrase four times give 4.
    for (size_t p = 1; p < bars.size(); ++p) {
        bool same = true;
        for (size_t b = 0; b < bars.size() && same; ++b) same = bars[b] == bars[(b + p) % bars.size()];
        if (same) return p;
    }
    return bars.size();
}

}  // namespace

TEST(Music, BothPiecesPlayAtLeastAMinuteBeforeTheyComeRound) {
    for (const auto& piece : {scenes::Music::MenuTheme(), scenes::Music::RaceTheme()}) {
        EXPECT_GE(piece->Seconds(), 60.0) << piece->name;
        EXPECT_EQ(Period(*piece), static_cast<size_t>(piece->beats / 4.0)) << piece->name << " repeats within a pass";
        EXPECT_GE(Period(*piece) * 4.0 * piece->SecondsPerBeat(), 60.0) << piece->name;
    }
}

TEST(Music, TheTwoPiecesAreDistinct) {
    const auto menu = scenes::Music::MenuTheme();
    const auto race = scenes::Music::RaceTheme();
    EXPECT_EQ(menu->bpm, 100.0);
    EXPECT_EQ(race->bpm, 150.0);
    EXPECT_NE(Bars(*menu), Bars(*race));
}

TEST(Music, TheStingsPlayOnceAndAreShort) {
    for (const auto& sting : {scenes::Music::VictorySting(), scenes::Music::FailSting()}) {
        eng::MusicStream stream(sting, false);
        // Room for ten seconds at 22050 frames a second, two floats to a frame. A sting that ends
        // returns fewer frames than asked for.
        std::vector<float> out(2 * 22050 * 10);
        const size_t frames = stream.Render(out.data(), 22050 * 10, 22050);
        EXPECT_LT(frames, static_cast<size_t>(22050 * 7)) << sting->name;
        EXPECT_GT(frames, static_cast<size_t>(22050 * 2)) << sting->name;
    }
}
