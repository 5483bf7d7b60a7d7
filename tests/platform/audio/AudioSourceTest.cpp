/*
 * Checks what an AudioSource asks of its backend, and what it says of itself, as game time passes.
 * The fixture puts a recording backend into the scene's engine, adds a source and runs one frame.
 * A test then sets the clip, calls the source and steps the scene. Results are read from the
 * backend's request list, from the source's own state and from the names gathered out of "sound"
 * trace events.
 */
#include <gtest/gtest.h>

#include "platform/audio/AudioService.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/core/Log.h"
#include "platform/core/Trace.h"
#include "platform/fx/FxTestScene.h"

using eng::AudioClip;
using eng::AudioRequestKind;
using eng::AudioSource;
using Kind = AudioRequestKind;

namespace {

class AudioSourceTest : public ::testing::Test {
protected:
    AudioSourceTest() {
        auto backend = std::make_unique<eng::SilentAudioBackend>();
        // Taken before the move below: the service owns the backend from then on, so this pointer
        // must not be used after the scene is gone.
        silent = backend.get();
        scene.engine.EmplaceService<eng::AudioService>(std::move(backend));
        source = scene.Create("Audio")->AddComponent<AudioSource>();
        scene.Frames(1);
        eng::Trace::SetListener([this](const std::string& event, const eng::TraceFields& fields) {
            if (event == "sound") sounds.push_back(std::get<std::string>(fields.at(0).second));
        });
    }
    // The static listener captures this fixture, so it has to be cleared before the fixture's
    // members go.
    ~AudioSourceTest() override { eng::Trace::SetListener(nullptr); }

    std::vector<Kind> Kinds() const {
        std::vector<Kind> out;
        for (const auto& r : silent->Requests()) out.push_back(r.request.kind);
        return out;
    }
    // Adding 0.5 before the cast rounds to the nearest whole frame, so a quotient of 17.999 steps
    // 18 frames and not 17.
    void Seconds(double s) { scene.Frames(static_cast<int>(s / FxTestScene::FRAME + 0.5)); }

    FxTestScene scene;
    eng::SilentAudioBackend* silent = nullptr;
    AudioSource* source = nullptr;
    std::vector<std::string> sounds;
    eng::AudioClipHandle music = AudioClip::Named("music", 10.0f);
    eng::AudioClipHandle tap = AudioClip::Named("tap", 0.2f);
};

}  // namespace

TEST_F(AudioSourceTest, AOneShotPlaysOverARunningClip) {
    source->clip = music;
    source->volume = 0.8f;
    source->Play();
    Seconds(1.0);
    source->PlayOneShot(tap, 0.5f);
    source->PlayOneShot(tap, 0.5f);  // two taps in quick succession overlap too

    EXPECT_EQ(Kinds(), (std::vector<Kind>{Kind::Play, Kind::PlayOneShot, Kind::PlayOneShot}));
    const auto shot = silent->OfKind(Kind::PlayOneShot).at(0).request;
    EXPECT_EQ(shot.clip, tap);
    // The source's volume and the shot's own scale travel as separate fields and multiply: 0.8 ×
    // 0.5 = 0.4.
    EXPECT_FLOAT_EQ(shot.volume * shot.volumeScale, 0.4f);
    EXPECT_EQ(shot.source, silent->Requests()[0].request.source);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->clip, music);
    EXPECT_EQ(sounds, (std::vector<std::string>{"music", "tap", "tap"}));
}

TEST_F(AudioSourceTest, ADelayedPlayIsReplacedByTheNextDelayedPlay) {
    source->clip = tap;
    const double asked = eng::Time::Now();
    source->PlayDelayed(0.5);
    Seconds(0.3);
    source->PlayDelayed(0.5);  // restarts the wait
    // A source waiting out its delay already counts as playing.
    EXPECT_TRUE(source->IsPlaying());
    Seconds(0.4);  // the first delay has run out: nothing may start
    EXPECT_TRUE(silent->OfKind(Kind::Play).empty());
    Seconds(0.2);
    const auto plays = silent->OfKind(Kind::Play);
    ASSERT_EQ(plays.size(), 1u);
    // The second call came at 0.3 s and waits 0.5 s, so play is due at 0.8 s; starts fall on
    // frames, hence the two frames of slack in the next check.
    EXPECT_GE(plays[0].time, asked + 0.8 - 1e-6);
    EXPECT_LE(plays[0].time, asked + 0.8 + 2 * FxTestScene::FRAME);
    // Two sounds are traced although a single Play reached the backend.
    EXPECT_EQ(sounds.size(), 2u);
}

TEST_F(AudioSourceTest, ADelayedPlayCutsTheMainVoiceAtOnceButSparesOneShots) {
    source->clip = music;
    source->Play();
    source->PlayOneShot(tap);
    source->clip = tap;
    source->PlayDelayed(0.5);
    // StopMain, not Stop, is what leaves the one-shot sounding; it goes out with the call, before
    // the delay begins to run.
    EXPECT_EQ(Kinds(), (std::vector<Kind>{Kind::Play, Kind::PlayOneShot, Kind::StopMain}));
    Seconds(0.6);
    EXPECT_EQ(silent->Requests().back().request.kind, Kind::Play);
    EXPECT_EQ(silent->Requests().back().request.clip, tap);
}

TEST_F(AudioSourceTest, PauseHoldsTheClockAndPlayResumes) {
    source->clip = AudioClip::Named("jingle", 1.0f);
    source->Play();
    Seconds(0.5);
    source->Pause();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(source->IsPaused());
    Seconds(2.0);
    source->Play();
    // Play on a paused source sends Resume instead of a second Play.
    EXPECT_EQ(Kinds(), (std::vector<Kind>{Kind::Play, Kind::Pause, Kind::Resume}));
    // The two paused seconds do not count: 0.5 + 0.4 = 0.9 s of the one-second clip has been
    // played, and the next step takes it to 1.1 s.
    Seconds(0.4);
    EXPECT_TRUE(source->IsPlaying());
    Seconds(0.2);
    EXPECT_FALSE(source->IsPlaying());  // ended half a second of play after the resume
}

TEST_F(AudioSourceTest, AClipEndsInGameTimeUnlessItLoops) {
    source->clip = tap;
    source->Play();
    Seconds(0.3);
    EXPECT_FALSE(source->IsPlaying());
    source->loop = true;
    source->Play();
    Seconds(5.0);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_TRUE(silent->Requests().back().request.loop);
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(silent->Requests().back().request.kind, Kind::Stop);
}

TEST_F(AudioSourceTest, AVolumeChangeReachesThePlayingVoices) {
    source->clip = music;
    source->Play();
    source->volume = 0.25f;
    scene.Frames(2);
    const auto changes = silent->OfKind(Kind::Adjust);
    // Two frames passed but one Adjust was sent: a volume that has not changed since is not sent
    // again.
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_FLOAT_EQ(changes[0].request.volume, 0.25f);
}

TEST_F(AudioSourceTest, AnInactiveSourceStopsAndRefusesToPlay) {
    source->clip = music;
    source->Play();
    source->Owner().SetActive(false);
    EXPECT_EQ(Kinds(), (std::vector<Kind>{Kind::Play, Kind::Stop}));
    eng::LogSink::StartCapture();
    source->Play();
    source->PlayOneShot(tap);
    EXPECT_EQ(silent->Requests().size(), 2u);
    EXPECT_EQ(sounds.size(), 1u);  // only the play before the deactivation
    // Both refused calls are logged, one line apiece.
    EXPECT_EQ(eng::LogSink::TakeCapture().size(), 2u);
}

TEST_F(AudioSourceTest, ADestroyedSourceIsReleasedAndACopyHasItsOwnVoice) {
    source->clip = music;
    source->Play();
    AudioSource* copy = eng::Instantiate(source->Owner())->GetComponent<AudioSource>();
    EXPECT_NE(copy->Id(), source->Id());
    EXPECT_FALSE(copy->IsPlaying());
    // Saved now because the source cannot be asked once it is destroyed.
    const eng::AudioSourceId id = source->Id();
    eng::Destroy(&source->Owner());
    scene.Frames(1);
    EXPECT_EQ(Kinds(), (std::vector<Kind>{Kind::Play, Kind::Stop, Kind::Release}));
    EXPECT_EQ(silent->Requests().back().request.source, id);
}
