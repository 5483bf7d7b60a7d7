/*
 * Checks the audio manager by the requests it makes of a recording audio backend, with no sound
 * needed. The fixture loads the play scene and empties the record, so each test sees just the
 * requests that follow. The manager keeps music, effects and cues on three separate sources, which
 * lets one be paused or stopped while another goes on. The sound switch lives in the store: a test
 * writes it first and then calls SoundSwitched to have it applied to what is already sounding.
 * Time passes only through world.Seconds and world.Frames, so delays can be tested to a tenth of a
 * second.
 */
#include <gtest/gtest.h>

#include <set>

#include "flow/GameWorld.h"
#include "flow/Names.h"
#include "platform/audio/AudioSource.h"
#include "services/AudioManager.h"

namespace {

using Kind = eng::AudioRequestKind;

class AudioManagerTest : public ::testing::Test {
protected:
    AudioManagerTest() {
        world.Load(Scenes::PLAY_SCENE);
        world.Frames(1);
        // The load itself starts the menu music; without this its requests would be counted in the
        // tests.
        world.audio->Clear();
    }
    AudioManager& Audio() const { return *AudioManager::instance; }
    // Clip names in the order they were requested, a repeated clip listed again.
    std::vector<std::string> OneShots() const {
        std::vector<std::string> names;
        for (const auto& r : world.audio->OfKind(Kind::PlayOneShot)) names.push_back(r.request.clip->name);
        return names;
    }

    GameWorld world;
};

TEST_F(AudioManagerTest, EffectsPlayOnceOverEachOtherOnTheSecondSource) {
    Audio().Tap();
    Audio().Tap();
    Audio().Pick();
    Audio().Tick();
    EXPECT_EQ(OneShots(), (std::vector<std::string>{"tap", "tap", "pick", "ticking"}));
    // Same source for each effect, yet the two taps above stay two requests: one-shots do not cut
    // each other off.
    for (const auto& r : world.audio->OfKind(Kind::PlayOneShot)) EXPECT_EQ(r.request.source, Audio().srcSfx->Id());
    EXPECT_NE(Audio().srcSfx->Id(), Audio().srcBgm->Id());
}

TEST_F(AudioManagerTest, ADelayedEffectRestartsItsDelay) {
    // The first call is due at 0.5 s. The second comes at 0.3 s and moves that to 0.8 s, so at 0.6
    // s nothing has played and at 0.9 s there is one play, not two. A delayed effect is a Play on
    // the source with its volume set there, not a one-shot.
    Audio().PlaySfx(Audio().pick, 0.5f, 0.7f);
    world.Seconds(0.3);
    Audio().PlaySfx(Audio().pick, 0.5f, 0.7f);
    world.Seconds(0.3);
    EXPECT_TRUE(world.audio->OfKind(Kind::Play).empty()) << "the second call started the wait again";
    world.Seconds(0.3);
    ASSERT_EQ(world.audio->OfKind(Kind::Play).size(), 1u);
    EXPECT_FLOAT_EQ(Audio().srcSfx->volume, 0.7f);
}

TEST_F(AudioManagerTest, WithTheSwitchOffNoEffectIsRequested) {
    world.Store().SetInt(G::AUDIO, 0);
    Audio().Tap();
    Audio().PlaySfx(Audio().tap, 0.2f, 1.0f);
    Audio().PlayCue(Audio().race.shift, 1.0f);
    // Longer than the 0.2 s delay above, so an effect that was only put off would show up.
    world.Seconds(0.5);
    EXPECT_TRUE(world.audio->OfKind(Kind::Play).empty());
    EXPECT_TRUE(world.audio->OfKind(Kind::PlayOneShot).empty());
}

TEST_F(AudioManagerTest, CuesPlayOverEachOtherOnTheThirdSourceAtTheirOwnLevelAndPitch) {
    Audio().PlayCue(Audio().race.shift, 0.5f, 0.9f);
    Audio().PlayCue(Audio().race.perfect, 0.35f);
    const auto shots = world.audio->OfKind(Kind::PlayOneShot);
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_EQ(shots[0].request.source, Audio().srcCue->Id());
    EXPECT_NE(Audio().srcCue->Id(), Audio().srcSfx->Id());
    EXPECT_EQ(shots[0].request.clip->name, "shift");
    // Level and pitch travel with the request, so a later cue at another level leaves one still
    // sounding as it was.
    EXPECT_FLOAT_EQ(shots[0].request.volumeScale, 0.5f);
    EXPECT_FLOAT_EQ(shots[0].request.pitchScale, 0.9f);
    EXPECT_EQ(shots[1].request.clip->name, "perfect");
}

// The scene switches pieces: the start screen's from its load, the race's from the start press.
TEST_F(AudioManagerTest, APieceGoesOnWhileItIsTheMusicAndAnotherStartsFromItsTop) {
    EXPECT_EQ(Audio().srcBgm->clip, Audio().menuMusic);
    EXPECT_TRUE(Audio().srcBgm->IsPlaying());
    Audio().PlayMusic(Audio().menuMusic);
    // The whole record is empty, not just the plays: asking for the current piece makes no request
    // of any kind.
    EXPECT_TRUE(world.audio->Requests().empty()) << "the playing piece was left alone";
    Audio().PlayMusic(Audio().raceMusic);
    const auto plays = world.audio->OfKind(Kind::Play);
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].request.clip, Audio().raceMusic);
    EXPECT_TRUE(plays[0].request.loop);
}

TEST_F(AudioManagerTest, AfterAStingTheStartScreensPieceWaitsItsTurn) {
    Audio().PlayMusicAfter(Audio().menuMusic, 2.0f);
    // IsPlaying is true during the wait although no Play has been requested, so it cannot tell a
    // waiting piece from a sounding one.
    EXPECT_TRUE(Audio().srcBgm->IsPlaying()) << "waiting counts as playing";
    world.Seconds(1.9);
    EXPECT_TRUE(world.audio->OfKind(Kind::Play).empty());
    // 2.1 s in all, just past the 2 s wait; at 1.9 s the piece was still silent.
    world.Seconds(0.2);
    ASSERT_EQ(world.audio->OfKind(Kind::Play).size(), 1u);
    world.Store().SetInt(G::AUDIO, 0);
    world.audio->Clear();
    Audio().PlayMusicAfter(Audio().menuMusic, 2.0f);
    // Well past the 2 s wait, so a piece that was merely late would be caught.
    world.Seconds(3.0);
    EXPECT_TRUE(world.audio->OfKind(Kind::Play).empty()) << "nothing starts while sound is off";
}

TEST_F(AudioManagerTest, TheSwitchOffPausesTheMusicAndSilencesTheCuesOnResumesTheMusic) {
    Audio().PlayCue(Audio().race.blowUp, 1.0f);
    world.Store().SetInt(G::AUDIO, 0);
    AudioManager::SoundSwitched();
    EXPECT_TRUE(Audio().srcBgm->IsPaused());
    std::vector<eng::AudioSourceId> stopped;
    for (const auto& r : world.audio->OfKind(Kind::Stop)) stopped.push_back(r.request.source);
    // Comparing the whole list also proves that the music was not stopped and that the cue source
    // was stopped only once.
    EXPECT_EQ(stopped, std::vector<eng::AudioSourceId>{Audio().srcCue->Id()});
    world.Seconds(1.0);
    // The requests of switching off are dropped, so the single Resume below belongs to switching
    // on.
    world.audio->Clear();
    world.Store().SetInt(G::AUDIO, 1);
    AudioManager::SoundSwitched();
    EXPECT_TRUE(Audio().srcBgm->IsPlaying());
    EXPECT_EQ(world.audio->OfKind(Kind::Resume).size(), 1u);
    EXPECT_TRUE(world.audio->OfKind(Kind::Play).empty()) << "resumed, not started over";
    AudioManager::SoundSwitched();
    EXPECT_TRUE(world.audio->OfKind(Kind::Play).empty()) << "music already on goes on";
}

// The play scene's sound sources that are sounding, by id.
std::set<eng::AudioSourceId> SoundingInTheRace(eng::Engine& engine) {
    // Walks the active scene only. The manager's own sources are outside it, so neither the music
    // nor a cue is in the set; a test that needs the cue source adds it by hand.
    std::set<eng::AudioSourceId> ids;
    for (const auto& root : engine.ActiveScene().Roots())
        for (const eng::AudioSource* source : root->GetComponentsInChildren<eng::AudioSource>())
            if (source->IsPlaying()) ids.insert(source->Id());
    return ids;
}

TEST_F(AudioManagerTest, APauseFadesOutEveryRaceSoundAndHoldsItTillTheResumeWhileMusicAndClicksGoOn) {
    // Gives the engine's loops time to start, so that there is something to pause.
    world.Seconds(0.5);
    const std::set<eng::AudioSourceId> loops = SoundingInTheRace(*world.engine);
    ASSERT_FALSE(loops.empty()) << "the engine idles";
    std::set<eng::AudioSourceId> race = loops;
    Audio().PlayCue(Audio().race.shift, 0.5f);
    // The pause must hold this source too, though the walk through the scene does not find it.
    race.insert(Audio().srcCue->Id());
    world.audio->Clear();

    AudioManager::GamePaused(true);
    EXPECT_TRUE(AudioManager::RacePaused());
    std::set<eng::AudioSourceId> paused;
    for (const auto& r : world.audio->OfKind(Kind::Pause)) {
        paused.insert(r.request.source);
        EXPECT_FLOAT_EQ(r.request.fade, 0.25f);
    }
    // Equal sets show both sides: each race source was paused, and the music and effect sources
    // were not.
    EXPECT_EQ(paused, race);
    EXPECT_TRUE(Audio().srcBgm->IsPlaying()) << "the music goes on";
    // A second in the pause gives a loop that restarts itself every frame the chance to show it.
    world.Seconds(1.0);
    Audio().Tap();
    EXPECT_TRUE(world.audio->OfKind(Kind::Play).empty()) << "no held sound starts again by itself";
    EXPECT_TRUE(world.audio->OfKind(Kind::Resume).empty());
    ASSERT_EQ(world.audio->OfKind(Kind::PlayOneShot).size(), 1u) << "the panel's clicks are heard";
    world.audio->Clear();

    AudioManager::GamePaused(false);
    EXPECT_FALSE(AudioManager::RacePaused());
    std::set<eng::AudioSourceId> resumed;
    for (const auto& r : world.audio->OfKind(Kind::Resume)) {
        resumed.insert(r.request.source);
        EXPECT_FLOAT_EQ(r.request.fade, 0.1f);
    }
    EXPECT_EQ(resumed, race);
    EXPECT_EQ(SoundingInTheRace(*world.engine), loops);
}

TEST_F(AudioManagerTest, SoundSwitchedOffInThePauseStopsTheHeldSoundsAndTheEngineStartsAgainWhenItIsOn) {
    world.Seconds(0.5);
    const std::set<eng::AudioSourceId> race = SoundingInTheRace(*world.engine);
    AudioManager::GamePaused(true);
    world.Store().SetInt(G::AUDIO, 0);
    AudioManager::SoundSwitched();
    // Drops what the pause and the switch requested, so the stops found below come from ending the
    // pause.
    world.audio->Clear();
    // Ending the pause with sound off stops the held sounds instead of resuming them; resumed,
    // they would be heard against the switch.
    AudioManager::GamePaused(false);
    EXPECT_TRUE(world.audio->OfKind(Kind::Resume).empty());
    std::set<eng::AudioSourceId> stopped;
    for (const auto& r : world.audio->OfKind(Kind::Stop)) stopped.insert(r.request.source);
    EXPECT_EQ(stopped, race);
    world.Frames(2);
    EXPECT_TRUE(SoundingInTheRace(*world.engine).empty());

    world.Store().SetInt(G::AUDIO, 1);
    AudioManager::SoundSwitched();
    // The stopped loops are started again by the running race within two frames, on the same
    // sources as before.
    world.Frames(2);
    EXPECT_EQ(SoundingInTheRace(*world.engine), race);
}

TEST_F(AudioManagerTest, ASceneLoadEndsThePause) {
    world.Seconds(0.5);
    AudioManager::GamePaused(true);
    // The pause is deliberately left open here: the load has to clear it, or the new race would
    // begin silent.
    world.engine->LoadScene(Scenes::PLAY_SCENE);
    world.Frames(2);
    EXPECT_FALSE(AudioManager::RacePaused());
    EXPECT_FALSE(SoundingInTheRace(*world.engine).empty()) << "the new race's engine idles";
    // A late end of a pause that is already over changes nothing.
    AudioManager::GamePaused(false);
    EXPECT_FALSE(AudioManager::RacePaused());
}

TEST_F(AudioManagerTest, MusicFollowsTheSwitch) {
    Audio().PlayBgm();
    EXPECT_TRUE(Audio().srcBgm->IsPlaying());
    world.Store().SetInt(G::AUDIO, 0);
    // The same call pauses the music when the switch is off, so callers need not look at the
    // switch.
    Audio().PlayBgm();
    EXPECT_TRUE(Audio().srcBgm->IsPaused());
}

TEST_F(AudioManagerTest, ASecondManagerAfterAReloadRemovesItselfWhileTheFirstPlaysOn) {
    AudioManager* first = &Audio();
    first->PlayBgm();
    world.engine->LoadScene(Scenes::PLAY_SCENE);
    world.Frames(2);
    EXPECT_EQ(&Audio(), first);
    EXPECT_TRUE(first->srcBgm->IsPlaying());
    int managers = 0;
    // Both scenes are searched, as a manager that outlives a load may stand in either. Each root
    // that has one adds 1.
    for (eng::Scene* scene : {&world.engine->ActiveScene(), &world.engine->PersistentScene()})
        for (const auto& root : scene->Roots()) managers += root->GetComponent<AudioManager>() != nullptr;
    EXPECT_EQ(managers, 1);
}

TEST_F(AudioManagerTest, CallersWithoutAManagerSkipTheSound) {
    eng::Destroy(&Audio().Owner());
    // The destroyed manager is gone after a frame. Audio() dereferences the instance, so from here
    // on only static calls will do.
    world.Frames(1);
    AudioManager::TapIfPresent();
    EXPECT_TRUE(world.audio->OfKind(Kind::PlayOneShot).empty());
}

}  // namespace
