#include "platform/audio/MusicStream.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/audio/PitchTracker.h"
#include "platform/audio/ScoreWriter.h"

namespace {

constexpr int RATE = 22050;

// A bar of four quarter-note A4s on a bell-less lead, at 120 beats a minute: two seconds.
std::shared_ptr<eng::Score> FourBeats() {
    auto score = std::make_shared<eng::Score>();
    score->bpm = 120.0;
    eng::ScoreWriter w(*score);
    eng::Instrument lead{eng::InstrumentKind::Lead, 0.5f};
    lead.cutoff = 4000.0f;
    const int part = w.Add(lead);
    w.Line(part, 0, "A4 . A4 . A4 . A4 .", 0.5);
    w.Finish(1);
    return score;
}

std::vector<float> Left(eng::MusicStream& stream, size_t frames, size_t* written = nullptr) {
    std::vector<float> stereo(2 * frames);
    const size_t done = stream.Render(stereo.data(), frames, RATE);
    if (written) *written = done;
    std::vector<float> left(frames);
    for (size_t i = 0; i < frames; ++i) left[i] = stereo[2 * i];
    return left;
}

}  // namespace

TEST(MusicStream, PlaysEachNoteAtItsBeatAndPitch) {
    eng::MusicStream stream(FourBeats(), false);
    const std::vector<float> left = Left(stream, 2 * RATE);
    for (double beat : {0.0, 1.0, 2.0, 3.0}) {
        const size_t at = static_cast<size_t>(beat * 0.5 * RATE);
        EXPECT_GT(audiotest::Level(left, at + 100, 1000), 0.05) << "a note on beat " << beat;
        EXPECT_NEAR(audiotest::Fundamental(left, at + 200, 2000, RATE, 100.0, 1000.0), 440.0, 3.0) << beat;
    }
    // Each note is held for half its beat and then released.
    EXPECT_LT(audiotest::Level(left, RATE / 4 + 2000, 1000), 0.2 * audiotest::Level(left, 100, 1000));
}

TEST(MusicStream, ASinglePassEndsAfterItsTailALoopGoesOnWithoutASeam) {
    eng::MusicStream once(FourBeats(), false);
    size_t written = 0;
    Left(once, 10 * RATE, &written);
    EXPECT_GT(written, static_cast<size_t>(2 * RATE));
    EXPECT_LT(written, static_cast<size_t>(5 * RATE));

    eng::MusicStream looping(FourBeats(), true);
    const std::vector<float> left = Left(looping, 5 * RATE, &written);
    EXPECT_EQ(written, static_cast<size_t>(5 * RATE));
    // The top of the second pass sounds as the top of the first (the last note rang out).
    EXPECT_NEAR(audiotest::Level(left, 2 * RATE + 100, 1000), audiotest::Level(left, 100, 1000), 0.01);
}

TEST(ScoreWriter, NamesNotesAndWritesLinesHitsAndChords) {
    const struct {
        const char* name;
        float key;
    } keys[] = {{"C4", 60.0f}, {"A4", 69.0f}, {"F#3", 54.0f}, {"Bb4", 70.0f}, {"E5", 76.0f}, {"C-1", 0.0f}};
    for (const auto& k : keys) EXPECT_EQ(eng::ScoreWriter::Key(k.name), k.key) << k.name;

    eng::Score score;
    eng::ScoreWriter w(score);
    w.Line(0, 1, "E5 - - . G5 -");  // a held E from beat 4, a G from beat 5
    w.Hits(1, 0, "x..o");           // a hit on beat 0, a softer one on beat 0.75
    w.Chord(2, 0, 4.0, {57.0f, 60.0f, 64.0f});
    w.Finish(2);
    EXPECT_EQ(score.beats, 8.0);
    ASSERT_EQ(score.notes.size(), 7u);
    EXPECT_EQ(score.notes.front().beat, 0.0);
    const eng::ScoreNote& e = score.notes[5];
    EXPECT_EQ(e.key, 76.0f);
    EXPECT_EQ(e.beat, 4.0);
    EXPECT_EQ(e.beats, 0.75);
    EXPECT_EQ(score.notes[6].beat, 5.0);
    EXPECT_EQ(score.notes[6].beats, 0.5);
    EXPECT_LT(score.notes[4].velocity, 1.0f);
}
