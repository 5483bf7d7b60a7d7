#include "platform/audio/BufferAudioBackend.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/audio/AudioService.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioTestSignals.h"
#include "platform/fx/FxTestScene.h"

namespace {

size_t FirstSound(const std::vector<int16_t>& frames) {
    for (size_t i = 0; i < frames.size(); ++i)
        if (frames[i] != 0) return i / 2;
    return frames.size();
}

}  // namespace

// Every frame's sound is there by its end, and a sound asked for at game time t starts at the
// sample of t: the buffer keeps time with the game, not with a device.
TEST(BufferAudioBackend, KeepsGameTimeToTheSample) {
    FxTestScene scene;
    auto owned = std::make_unique<eng::BufferAudioBackend>(22050);
    eng::BufferAudioBackend& buffer = *owned;
    scene.engine.EmplaceService<eng::AudioService>(std::move(owned));
    auto* source = scene.Create("Speaker")->AddComponent<eng::AudioSource>();
    scene.Frames(30);
    EXPECT_EQ(buffer.FrameCount(), 11025u);  // half a second at 22050 frames a second
    const double asked = eng::Time::Now();
    source->PlayOneShot(audiotest::Sine(441.0f, 0.2f, 22050));
    scene.Frames(30);
    EXPECT_EQ(buffer.FrameCount(), 22050u);
    // A sine starts at 0: its first sound is the next sample.
    EXPECT_EQ(FirstSound(buffer.Frames()), static_cast<size_t>(std::lround(asked * 22050)) + 1);
    EXPECT_EQ(buffer.VoiceCount(), 0u);
}
