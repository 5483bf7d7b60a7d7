/*
 * Renders three overlapping notes to 16-bit samples twice, and checks the clip's length, its
 * silent start, its limits and that both renders agree, noise included.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/audio/AudioSynth.h"

using eng::SynthNote;
using eng::Waveform;

TEST(AudioSynth, MixesNotesIntoOneClipAsLongAsTheLastNote) {
    const std::vector<SynthNote> notes = {{Waveform::Sine, 0.0f, 0.2f, 440.0f, 0.0f, 0.9f},
                                          {Waveform::Square, 0.1f, 0.4f, 220.0f, 110.0f, 0.9f},
                                          {Waveform::Noise, 0.3f, 0.1f}};
    const auto clip = eng::AudioSynth::Render("tap", notes, 8000);
    EXPECT_EQ(clip->name, "tap");
    // The length follows the latest end, not the latest start: the square wave ends at 0.1 + 0.4 =
    // 0.5 s, the noise at 0.4 s.
    EXPECT_NEAR(clip->Length(), 0.5f, 1e-3f);
    EXPECT_EQ(clip->samples.front(), 0);  // the attack starts from silence
    const auto [lo, hi] = std::minmax_element(clip->samples.begin(), clip->samples.end());
    EXPECT_EQ(*hi, 32767);  // two loud notes together clip at full scale
    EXPECT_EQ(*lo, -32767);
    EXPECT_EQ(clip->samples, eng::AudioSynth::Render("again", notes, 8000)->samples);
}
