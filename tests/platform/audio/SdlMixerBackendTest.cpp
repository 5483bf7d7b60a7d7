#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/audio/AudioSynth.h"
#include "platform/audio/SdlMixerBackend.h"

using eng::AudioRequest;
using eng::AudioRequestKind;

namespace {
bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done() && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return done();
}
}  // namespace

// The dummy driver mixes in real time into nothing: the device opens, takes generated clips
// and lets them run out.
TEST(SdlMixerBackend, OpensAndPlaysAGeneratedClipUnderTheDummyDriver) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    eng::SdlMixerBackend mixer;
    ASSERT_TRUE(mixer.IsOpen());
    const auto beep = eng::AudioSynth::Render("beep", {{eng::Waveform::Sine, 0.0f, 0.15f, 880.0f}});
    const auto hum = eng::AudioSynth::Render("hum", {{eng::Waveform::Triangle, 0.0f, 0.5f, 110.0f}});

    mixer.Submit(AudioRequest{AudioRequestKind::Play, 1, hum, 0.5f, 1.0f, true});
    mixer.Submit(AudioRequest{AudioRequestKind::PlayOneShot, 1, beep, 0.5f, 1.0f, false});
    EXPECT_EQ(mixer.ActiveVoiceCount(), 2);
    EXPECT_TRUE(WaitUntil([&] { return mixer.ActiveVoiceCount() == 1; }, std::chrono::seconds(3)))
        << "the one-shot never ran out";

    mixer.Submit(AudioRequest{AudioRequestKind::Stop, 1});
    EXPECT_EQ(mixer.ActiveVoiceCount(), 0);
}

TEST(SdlMixerBackend, AClipWithoutSamplesPlaysAsSilence) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    eng::SdlMixerBackend mixer;
    ASSERT_TRUE(mixer.IsOpen());
    mixer.Submit(AudioRequest{AudioRequestKind::Play, 1, eng::AudioClip::Named("tap", 0.2f)});
    mixer.Submit(AudioRequest{AudioRequestKind::Pause, 1});
    mixer.Submit(AudioRequest{AudioRequestKind::Release, 1});
    EXPECT_EQ(mixer.ActiveVoiceCount(), 0);
}
