#include <gtest/gtest.h>

#include "hud/PlayWorld.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Leaving.h"

// The race's pause through the play scene's own controls: the pause button, RESUME, the
// settings panel and the game going out of sight.
namespace {

using hudtest::PlayWorld;

bool Paused() { return eng::Engine::Current().Paused(); }

bool CardShown() {
    const eng::GameObject* card = eng::Engine::Current().Find("Card");
    return card && card->ActiveInHierarchy();
}

TEST(PausePanel, ThePauseButtonStopsTheRaceAndResumeGoesOn) {
    PlayWorld world{1};
    world.Press("start");
    world.Seconds(1.0);
    world.Press("pause");
    ASSERT_TRUE(Paused());
    EXPECT_TRUE(CardShown());
    const double stoppedAt = world.Now();
    world.Seconds(2.0);
    EXPECT_EQ(world.Now(), stoppedAt) << "the game's clock stands";
    world.Press("resume");
    EXPECT_FALSE(Paused());
    EXPECT_FALSE(CardShown());
    world.Frames(2);
    EXPECT_GT(world.Now(), stoppedAt);
    const auto pauses = world.trace.Of("pause");
    ASSERT_EQ(pauses.size(), 2u);
}

// The settings hold the race while they are open; closing them lets it go on, unless the
// player had paused it.
TEST(PausePanel, TheSettingsPanelHoldsTheRaceWhileOpen) {
    PlayWorld world{1};
    world.Press("start");
    world.Press("settings");
    EXPECT_TRUE(Paused());
    EXPECT_FALSE(CardShown());
    world.Press("settings_close");
    EXPECT_FALSE(Paused());

    GameManager::instance->playUI->PauseRace();
    GameManager::instance->ShowSettings();
    world.Frames(2);
    world.Press("settings_close");
    EXPECT_TRUE(Paused()) << "still paused by the player";
    EXPECT_TRUE(CardShown());
}

// A phone's background, a hidden page, a window left for another: the player comes back to
// the PAUSED card.
TEST(PausePanel, GoingOutOfSightPausesTheRace) {
    PlayWorld world{1};
    world.Press("start");
    eng::Leaving::Now();
    EXPECT_TRUE(Paused());
    EXPECT_TRUE(CardShown());
}

// The race's sounds hold with it and go on where they stood, without being played anew.
TEST(PausePanel, TheRacesSoundsHoldAndGoOn) {
    PlayWorld world{1};
    eng::GameObject* speaker = eng::Engine::Current().ActiveScene().CreateObject("Speaker");
    auto* source = speaker->AddComponent<eng::AudioSource>();
    source->clip = eng::AudioClip::Named("engine", 10.0f);
    source->loop = true;
    world.Frame();
    source->Play();
    world.Press("start");
    const size_t played = world.trace.Of("sound").size();
    world.Press("pause");
    EXPECT_TRUE(source->IsPaused());
    world.Press("resume");
    EXPECT_FALSE(source->IsPaused());
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(world.trace.Of("sound").size(), played) << "a resumed sound is not a new one";
}

// A HUD torn down while paused (the scene reloads behind a panel) leaves the next scene running.
TEST(PausePanel, AReloadWhilePausedLeavesTheNextSceneRunning) {
    PlayWorld world{1};
    world.Press("pause");
    ASSERT_TRUE(Paused());
    eng::SceneManager::LoadScene(Scenes::PLAY_SCENE);
    world.Frames(2);
    EXPECT_FALSE(Paused());
}

}  // namespace
