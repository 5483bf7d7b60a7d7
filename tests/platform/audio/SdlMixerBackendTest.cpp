#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>

#include "platform/audio/AudioSynth.h"
#include "platform/audio/SdlMixerBackend.h"

using eng::AudioRequest;
using eng::AudioRequestKind;

namespace {
// Presents a frame every 10 ms, as the game loop would, until `done` or the limit.
bool PresentUntil(eng::SdlMixerBackend& device, const std::function<bool()>& done, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done() && std::chrono::steady_clock::now() < end) {
        device.Present();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return done();
}
}  // namespace

// The dummy driver plays into nothing in real time: the device opens, its callback takes the
// frames the game's thread mixed ahead, and a one-shot runs out while a loop goes on.
TEST(SdlMixerBackend, TheDeviceTakesTheFramesMixedAheadUnderTheDummyDriver) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    eng::SdlMixerBackend device;
    ASSERT_TRUE(device.IsOpen());
    const auto beep = eng::AudioSynth::Render("beep", {{eng::Waveform::Sine, 0.0f, 0.15f, 880.0f}});
    const auto hum = eng::AudioSynth::Render("hum", {{eng::Waveform::Triangle, 0.0f, 0.5f, 110.0f}});

    AudioRequest loop{AudioRequestKind::Play, 1, hum, 0.5f};
    loop.loop = true;
    device.Submit(loop);
    device.Submit(AudioRequest{AudioRequestKind::PlayOneShot, 1, beep, 0.5f});
    EXPECT_EQ(device.ActiveVoiceCount(), 2u);
    EXPECT_TRUE(PresentUntil(
        device, [&] { return device.ActiveVoiceCount() == 1; }, std::chrono::seconds(3)))
        << "the one-shot never ran out";
    EXPECT_TRUE(PresentUntil(
        device, [&] { return device.FramesPlayed() > eng::SdlMixerBackend::FIRST_LEAD; }, std::chrono::seconds(3)))
        << "the device took nothing";
    EXPECT_LE(device.Lead(), eng::SdlMixerBackend::MAX_LEAD);

    device.Submit(AudioRequest{AudioRequestKind::Stop, 1});
    EXPECT_TRUE(PresentUntil(
        device, [&] { return device.ActiveVoiceCount() == 0; }, std::chrono::seconds(1)));
}

TEST(SdlMixerBackend, AClipWithoutSamplesPlaysAsSilence) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    eng::SdlMixerBackend device;
    ASSERT_TRUE(device.IsOpen());
    device.Submit(AudioRequest{AudioRequestKind::Play, 1, eng::AudioClip::Named("tap", 0.2f)});
    device.Submit(AudioRequest{AudioRequestKind::Pause, 1});
    device.Submit(AudioRequest{AudioRequestKind::Release, 1});
    device.Present();
    EXPECT_EQ(device.ActiveVoiceCount(), 0u);
}
