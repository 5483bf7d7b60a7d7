/*
 * Submits requests to a Mixer and measures the interleaved stereo frames it mixes. Voices move on
 * only as Mix is called, so a test's clock is the number of frames it has asked for. Sine clips
 * show level and pitch; counting streams, whose left samples carry their frame number, show
 * exactly which frame was read.
 */
#include "platform/audio/Mixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioTestSignals.h"

using eng::AudioRequest;
using eng::AudioRequestKind;
using eng::Mixer;
using Kind = AudioRequestKind;

namespace {

constexpr int RATE = 44100;

// Moves the mixer on by this many frames. Frame f of the result has its left sample at 2f and its
// right one at 2f + 1.
std::vector<float> MixFrames(Mixer& mixer, size_t frames) {
    std::vector<float> out(2 * frames);
    mixer.Mix(out.data(), frames);
    return out;
}

// The clip stays null for kinds such as Stop or Pause, which act on voices the source already has.
AudioRequest Request(Kind kind, eng::AudioSourceId source, eng::AudioClipHandle clip = nullptr) {
    AudioRequest r;
    r.kind = kind;
    r.source = source;
    r.clip = std::move(clip);
    return r;
}

}  // namespace

TEST(Mixer, PitchTwoPlaysAnOctaveUpAndEndsInHalfTheTime) {
    Mixer mixer(RATE);
    AudioRequest shot = Request(Kind::PlayOneShot, 1, audiotest::Sine(441.0f, 1.0f));
    shot.pitchScale = 2.0f;
    mixer.Submit(shot);
    const std::vector<float> out = MixFrames(mixer, RATE);
    EXPECT_NEAR(audiotest::Frequency(out, 0, 0, RATE / 2, RATE), 882.0, 4.0);
    EXPECT_NEAR(audiotest::Rms(out, 0, 0, RATE / 2), 0.707, 0.01);
    // At pitch two the 44100-frame clip is used up after 22050 frames; the two extra frames leave
    // room for reading between samples at its end.
    EXPECT_EQ(audiotest::Rms(out, 0, RATE / 2 + 2, RATE), 0.0) << "silent after half a second";
    EXPECT_EQ(mixer.VoiceCount(), 0u);
}

TEST(Mixer, ClipsAtAnotherRateAreReadAtTheMixersRate) {
    Mixer mixer(RATE);
    // Read one clip frame per output frame, this 22050 Hz clip would sound at 882 Hz; the mixer
    // has to step half a clip frame at a time.
    mixer.Submit(Request(Kind::PlayOneShot, 1, audiotest::Sine(441.0f, 1.0f, 22050)));
    const std::vector<float> out = MixFrames(mixer, RATE / 2);
    EXPECT_NEAR(audiotest::Frequency(out, 1, 0, RATE / 2, RATE), 441.0, 4.0);
}

TEST(Mixer, VolumeAndPanSetEachSpeakersLevel) {
    struct Case {
        float volume, pan, left, right;
    };
    // Panning lowers the far speaker by the amount of pan and leaves the near one at the full
    // volume: volume 0.8 at pan 0.5 gives 0.8 × (1 − 0.5) = 0.4 on the left and 0.8 on the right.
    const Case cases[] = {{1.0f, 0.0f, 1.0f, 1.0f},
                          {0.5f, 0.0f, 0.5f, 0.5f},
                          {1.0f, -1.0f, 1.0f, 0.0f},
                          {1.0f, 1.0f, 0.0f, 1.0f},
                          {0.8f, 0.5f, 0.4f, 0.8f}};
    for (const Case& c : cases) {
        Mixer mixer(RATE);
        AudioRequest play = Request(Kind::Play, 1, audiotest::Sine(441.0f, 1.0f));
        play.volume = c.volume;
        play.pan = c.pan;
        mixer.Submit(play);
        const std::vector<float> out = MixFrames(mixer, 4410);
        EXPECT_NEAR(audiotest::Rms(out, 0, 0, 4410), 0.707 * c.left, 0.01) << c.volume << " " << c.pan;
        EXPECT_NEAR(audiotest::Rms(out, 1, 0, 4410), 0.707 * c.right, 0.01) << c.volume << " " << c.pan;
    }
}

// A change of level glides over a few milliseconds instead of jumping: no click.
TEST(Mixer, AStopFadesOutWithinFiveMillisecondsWithoutAClick) {
    Mixer mixer(RATE);
    mixer.Submit(Request(Kind::Play, 1, audiotest::Sine(441.0f, 2.0f)));
    MixFrames(mixer, 1000);
    mixer.Submit(Request(Kind::Stop, 1));
    const std::vector<float> out = MixFrames(mixer, 1000);
    float biggestStep = 0.0f;
    for (size_t f = 1; f < 1000; ++f) biggestStep = std::max(biggestStep, std::fabs(out[2 * f] - out[2 * (f - 1)]));
    EXPECT_LT(biggestStep, 0.07f) << "a sine of 441 Hz steps at most 0.063 a frame";
    // Five milliseconds at 44100 frames a second is 220.5 frames, so silence is exact from frame
    // 221.
    EXPECT_EQ(audiotest::Rms(out, 0, 221, 1000), 0.0);
    EXPECT_EQ(mixer.VoiceCount(), 0u);
}

TEST(Mixer, APausedStreamHoldsItsPlaceAndResumesFromIt) {
    Mixer mixer(RATE);
    mixer.Submit(Request(Kind::Play, 7, audiotest::Counting(1000000)));
    MixFrames(mixer, 1000);
    mixer.Submit(Request(Kind::Pause, 7));
    MixFrames(mixer, 1000);  // fades out, then holds
    const std::vector<float> held = MixFrames(mixer, 5000);
    EXPECT_EQ(audiotest::Rms(held, 0, 0, 5000), 0.0);
    mixer.Submit(Request(Kind::Resume, 7));
    const std::vector<float> resumed = MixFrames(mixer, 1000);
    // At full level again, the count goes on from where the fade held it: about 2000 frames in.
    EXPECT_NEAR(resumed[2 * 999] * 1e6, 2999.0, 1.5);
}

// The game's pause fades its sounds out over a quarter of a second and back in over a tenth;
// once back, a change of volume glides as fast as ever.
TEST(Mixer, APauseAndAResumeTakeTheirFadesAndLaterChangesGlideAsBefore) {
    Mixer mixer(RATE);
    mixer.Submit(Request(Kind::Play, 4, audiotest::Sine(441.0f, 3.0f)));
    MixFrames(mixer, 1000);
    AudioRequest pause = Request(Kind::Pause, 4);
    pause.fade = 0.25f;
    mixer.Submit(pause);
    const std::vector<float> fading = MixFrames(mixer, RATE / 2);
    const double full = 0.707;  // a sine at full scale
    EXPECT_NEAR(audiotest::Rms(fading, 0, 0, 100), full, 0.01) << "no jump at the pause";
    // The fade lasts 11025 frames, so its middle is near frame 5513. The window spans 100 frames,
    // one whole period of 441 Hz, which keeps the root mean square from depending on phase.
    EXPECT_NEAR(audiotest::Rms(fading, 0, 5463, 5563), full / 2, 0.01) << "half way through the fade";
    EXPECT_GT(audiotest::Rms(fading, 0, 10800, 10900), 0.0);
    EXPECT_EQ(audiotest::Rms(fading, 0, RATE / 4 + 50, RATE / 2), 0.0);

    AudioRequest resume = Request(Kind::Resume, 4);
    resume.fade = 0.1f;
    mixer.Submit(resume);
    const std::vector<float> back = MixFrames(mixer, RATE / 5);
    // A tenth of a second is 4410 frames, and this window is centred on frame 2205.
    EXPECT_NEAR(audiotest::Rms(back, 0, 2155, 2255), full / 2, 0.01) << "half way back";
    EXPECT_NEAR(audiotest::Rms(back, 0, 4500, 8800), full, 0.01);

    AudioRequest quieter = Request(Kind::Adjust, 4);
    quieter.volume = 0.5f;
    mixer.Submit(quieter);
    const std::vector<float> adjusted = MixFrames(mixer, 1000);
    // The resume's slower fade must not stay behind as the glide for later changes, or the level
    // would still be moving here.
    EXPECT_NEAR(audiotest::Rms(adjusted, 0, 221, 1000), full / 2, 0.01) << "at its new volume within 5 ms";
}

TEST(Mixer, ALoopingStreamStartsAfreshAtTheEndOfEachPass) {
    Mixer mixer(RATE);
    AudioRequest play = Request(Kind::Play, 3, audiotest::Counting(300));
    play.loop = true;
    mixer.Submit(play);
    const std::vector<float> out = MixFrames(mixer, 1000);
    // Frames 299 and 300 straddle the seam and must read 299 and 0, with nothing skipped or
    // repeated; frame 650 lies in the third pass and reads 50.
    for (size_t f : {0u, 299u, 300u, 650u, 999u})
        EXPECT_NEAR(out[2 * f] * 1e6, static_cast<double>(f % 300), 1e-3) << "frame " << f;
}

TEST(Mixer, AFullMixerDropsItsOldestOneShotButKeepsMainVoices) {
    Mixer mixer(RATE);
    const auto hum = audiotest::Sine(110.0f, 5.0f);
    mixer.Submit(Request(Kind::Play, 1, hum));
    // With the main voice this asks for one voice more than the limit, so the last one-shot pushes
    // out the first.
    for (size_t i = 0; i < Mixer::MAX_VOICES; ++i) mixer.Submit(Request(Kind::PlayOneShot, 2, hum));
    EXPECT_EQ(mixer.VoiceCount(), Mixer::MAX_VOICES);
    mixer.Submit(Request(Kind::StopMain, 1));  // the main voice was kept: it can still be stopped
    MixFrames(mixer, 1000);
    // The stopped voice goes once its fade has been mixed. Had the main voice been dropped
    // earlier, StopMain would have found nothing and the count would still be at the limit.
    EXPECT_EQ(mixer.VoiceCount(), Mixer::MAX_VOICES - 1);
}

TEST(Mixer, LoudMixesBendBelowFullScaleAndQuietOnesPassUnchanged) {
    Mixer mixer(RATE);
    const auto tone = audiotest::Sine(441.0f, 1.0f);
    // Three equal sines in phase add up to a peak of 3, far over full scale.
    for (int i = 0; i < 3; ++i) mixer.Submit(Request(Kind::PlayOneShot, 1, tone));
    const std::vector<float> loud = MixFrames(mixer, 4410);
    const auto [lo, hi] = std::minmax_element(loud.begin(), loud.end());
    EXPECT_LE(*hi, 1.0f);
    EXPECT_GT(*hi, 0.95f);
    EXPECT_GE(*lo, -1.0f);

    Mixer quiet(RATE);
    AudioRequest soft = Request(Kind::PlayOneShot, 1, tone);
    soft.volumeScale = 0.5f;
    quiet.Submit(soft);
    // A period is 100 frames, so frame 25 is the sine's crest, and at half scale it must come
    // through as 0.5 without any bending.
    EXPECT_NEAR(MixFrames(quiet, 4410)[2 * 25], 0.5f, 1e-3f);  // the crest, a quarter period in
}

TEST(Mixer, AClipMadeOnFirstUseIsMadeOnceAndOnlyWhenPlayed) {
    int made = 0;
    const auto clip = eng::AudioClip::Deferred("later", 0.1f, RATE, [&made] {
        ++made;
        return std::vector<int16_t>(4410, 16384);
    });
    EXPECT_EQ(made, 0);
    // The length is known from the declaration, without making the samples.
    EXPECT_FLOAT_EQ(clip->Length(), 0.1f);
    Mixer mixer(RATE);
    mixer.Submit(Request(Kind::PlayOneShot, 1, clip));
    mixer.Submit(Request(Kind::PlayOneShot, 1, clip));
    // One voice alone gives 16384 / 32768 = 0.5, so over 0.9 needs both. It also shows that a new
    // voice starts at its level with no fade-in.
    EXPECT_GT(MixFrames(mixer, 100)[0], 0.9f);  // both heard
    EXPECT_EQ(made, 1);
}
