#include <gtest/gtest.h>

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
        world.audio->Clear();
    }
    AudioManager& Audio() const { return *AudioManager::instance; }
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
    for (const auto& r : world.audio->OfKind(Kind::PlayOneShot)) EXPECT_EQ(r.request.source, Audio().srcSfx->Id());
    EXPECT_NE(Audio().srcSfx->Id(), Audio().srcBgm->Id());
}

TEST_F(AudioManagerTest, ADelayedEffectRestartsItsDelay) {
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
    world.Seconds(0.5);
    EXPECT_TRUE(world.audio->Requests().empty());
}

TEST_F(AudioManagerTest, MusicFollowsTheSwitch) {
    Audio().PlayBgm();
    EXPECT_TRUE(Audio().srcBgm->IsPlaying());
    world.Store().SetInt(G::AUDIO, 0);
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
    for (eng::Scene* scene : {&world.engine->ActiveScene(), &world.engine->PersistentScene()})
        for (const auto& root : scene->Roots()) managers += root->GetComponent<AudioManager>() != nullptr;
    EXPECT_EQ(managers, 1);
}

TEST_F(AudioManagerTest, CallersWithoutAManagerSkipTheSound) {
    eng::Destroy(&Audio().Owner());
    world.Frames(1);
    AudioManager::TapIfPresent();
    EXPECT_TRUE(world.audio->OfKind(Kind::PlayOneShot).empty());
}

}  // namespace
