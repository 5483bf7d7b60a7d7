/*
 * Renders the engine synth straight into a buffer and measures the result: pitch by
 * autocorrelation, level by root mean square, and brightness as the share of power that passes a
 * high-pass filter. Pitch and brightness are taken from the second half of the sound, away from
 * its start.
 */
#include "platform/audio/EngineSynth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/audio/Biquad.h"
#include "platform/audio/PitchTracker.h"

// The synthesised engine, heard on its own.
namespace {

constexpr int RATE = 44100;

// A fresh tone and synth are built for each call, so no phase or noise state carries over; the
// repeatability test relies on this.
std::vector<float> Play(const eng::EngineTone& setting, float seconds, const eng::EngineCharacter& character = {}) {
    auto tone = std::make_shared<eng::EngineTone>(setting);
    eng::EngineSynth synth(tone, character);
    const auto frames = static_cast<size_t>(seconds * RATE);
    std::vector<float> stereo(2 * frames);
    EXPECT_EQ(synth.Render(stereo.data(), frames, RATE), frames);
    std::vector<float> mono(frames);
    for (size_t i = 0; i < frames; ++i) mono[i] = stereo[2 * i];
    return mono;
}

double Pitch(const std::vector<float>& mono) {
    // The second half must hold the 4410-sample window plus the longest lag, 1103 samples at 40
    // Hz, or Fundamental returns 0. Sounds therefore need to last a little over a quarter of a
    // second.
    return audiotest::Fundamental(mono, mono.size() / 2, static_cast<size_t>(0.1 * RATE), RATE, 40.0, 800.0);
}

// The share of the sound's power above `hz`.
double Brightness(const std::vector<float>& mono, float hz) {
    eng::Biquad high;
    high.HighPass(hz, 0.707f, RATE);
    double all = 0.0, above = 0.0;
    for (size_t i = mono.size() / 2; i < mono.size(); ++i) {
        const float h = high.Process(mono[i]);
        all += mono[i] * mono[i];
        above += h * h;
    }
    return above / all;
}

}  // namespace

// A four-stroke engine fires each cylinder every second turn: a V8 at 8,000 rpm fires
// 8000 / 60 × 4 times a second, its note's fundamental.
TEST(EngineSynth, TheNoteIsTheFiringRateOfTheRevs) {
    for (float rpm : {0.11f, 0.25f, 0.5f, 0.75f, 1.0f}) {
        eng::EngineTone tone;
        tone.rpm = rpm;
        tone.load = 1.0f;
        // At 0.11 the engine turns at 880 rpm and the note is about 58.7 Hz, still inside the 40
        // to 800 Hz search. The tolerance is one percent of the expected note.
        EXPECT_NEAR(Pitch(Play(tone, 0.5f)), rpm * 8000.0 / 60.0 * 4.0, 0.01 * rpm * 533.3) << rpm;
    }
    eng::EngineCharacter four;
    four.cylinders = 4;
    four.redlineRpm = 9000.0f;
    eng::EngineTone tone;
    tone.rpm = 0.5f;
    // Four cylinders fire twice a turn: 4500 / 60 × 2 = 150 Hz.
    EXPECT_NEAR(Pitch(Play(tone, 0.5f, four)), 0.5 * 9000.0 / 60.0 * 2.0, 2.0);
    tone.pitch = 1.1f;  // drawing near
    EXPECT_NEAR(Pitch(Play(tone, 0.5f, four)), 1.1 * 150.0, 2.0);
}

TEST(EngineSynth, UnderLoadTheToneIsRicherThanCoasting) {
    eng::EngineTone coasting;
    coasting.rpm = 0.6f;
    coasting.load = 0.05f;
    eng::EngineTone pulling = coasting;
    pulling.load = 1.0f;
    const std::vector<float> off = Play(coasting, 0.5f);
    const std::vector<float> on = Play(pulling, 0.5f);
    EXPECT_GT(Brightness(on, 1500.0f), 2.0 * Brightness(off, 1500.0f));
    EXPECT_GT(audiotest::Level(on, 0, on.size()), audiotest::Level(off, 0, off.size()));
}

TEST(EngineSynth, SilentAtLevelZeroAndTheSameEveryTime) {
    eng::EngineTone off;
    off.rpm = 0.5f;
    off.level = 0.0f;
    const std::vector<float> quiet = Play(off, 0.2f);
    EXPECT_EQ(audiotest::Level(quiet, 0, quiet.size()), 0.0);
    eng::EngineTone on;
    on.rpm = 0.4f;
    on.load = 0.1f;
    on.crackle = 1.0f;
    EXPECT_EQ(Play(on, 0.3f), Play(on, 0.3f)) << "its noise is its own, seeded";
}
