/*
 * Drives the settings panel through presses on its controls and compares the switch's state and
 * picture, the value in the store and the number of click sounds. A stored off value reaches the
 * sound and vibration switches as a Toggle, which clicks if sound is on; the ghost and the player
 * options take their stored value silently. Values must be stored before the first Open, because
 * opening again does not read them. A press changes the switch first and the store after it, which
 * decides whether the sound switch is heard.
 */
#include <gtest/gtest.h>

#include "flow/Names.h"
#include "hud/HudWorld.h"
#include "hud/SettingsUI.h"
#include "hud/Switch.h"
#include "scenes/PlaySceneSettings.h"

namespace eng::test {
namespace {

class SettingsPanelTest : public ::testing::Test {
protected:
    void Open() {
        settings->Show();
        world.ui.Frame();
    }
    const std::string& Picture(const Ref<Switch>& view) const { return view->GetComponent<Image>()->sprite.name; }

    // Members are built in this order: the audio manager joins the world before the panel is built
    // on its canvas.
    HudWorld world;
    AudioManager* audio = world.AddAudioManager();
    SettingsUI* settings = scenes::BuildSettingsPanel(world.Canvas());
};

TEST_F(SettingsPanelTest, StartsHiddenAndOpensWithBothSwitchesOnWritingNothing) {
    world.ui.Frame();
    EXPECT_FALSE(settings->Owner().ActiveSelf());

    Open();

    for (const Ref<Switch>& view : {settings->audioSwitch, settings->hapticsSwitch}) {
        EXPECT_TRUE(view->IsOn);
        EXPECT_EQ(Picture(view), "switch_on");
    }
    // A missing key counts as on, and opening must not write that default into the store.
    EXPECT_FALSE(world.store.HasKey(G::AUDIO));
    EXPECT_FALSE(world.store.HasKey(G::HAPTICS));
    EXPECT_EQ(world.Clicks(), 0u);
}

TEST_F(SettingsPanelTest, SoundSwitchStoresOffThenOnAndShowsTheMatchingPicture) {
    Open();

    world.Press("sound");
    // The fallback of -1 tells a key that was never written from a stored 0.
    EXPECT_EQ(world.store.GetInt(G::AUDIO, -1), 0);
    EXPECT_FALSE(settings->audioSwitch->IsOn);
    EXPECT_EQ(Picture(settings->audioSwitch), "switch_off");
    // The switch runs before the store changes, so turning sound off still clicks.
    EXPECT_EQ(world.Clicks(), 1u);

    world.Press("sound");
    EXPECT_EQ(world.store.GetInt(G::AUDIO, -1), 1);
    EXPECT_TRUE(settings->audioSwitch->IsOn);
    EXPECT_EQ(Picture(settings->audioSwitch), "switch_on");
    // ... and turning it on again is silent: sound was still off when the switch clicked.
    EXPECT_EQ(world.Clicks(), 1u);
    EXPECT_FALSE(world.store.HasKey(G::HAPTICS));
}

// The ghost is on until the player turns it off: stored "Ghost" 0, then 1 again.
TEST_F(SettingsPanelTest, GhostSwitchStartsOnAndStoresOffThenOn) {
    Open();
    EXPECT_TRUE(settings->ghostSwitch->IsOn);
    EXPECT_FALSE(world.store.HasKey("Ghost"));

    world.Press("ghost");
    EXPECT_EQ(world.store.GetInt("Ghost", -1), 0);
    EXPECT_FALSE(settings->ghostSwitch->IsOn);
    EXPECT_EQ(Picture(settings->ghostSwitch), "switch_off");

    world.Press("ghost");
    EXPECT_EQ(world.store.GetInt("Ghost", -1), 1);
    EXPECT_EQ(Picture(settings->ghostSwitch), "switch_on");
    EXPECT_EQ(world.Clicks(), 2u) << "one click per press";
}

TEST_F(SettingsPanelTest, AGhostStoredOffOpensOffWithoutAClick) {
    world.store.SetInt("Ghost", 0);
    // The switch takes the stored 0 without a Toggle, so no click is heard although sound is on.
    // Vibration stored off does click.
    Open();
    EXPECT_FALSE(settings->ghostSwitch->IsOn);
    EXPECT_EQ(Picture(settings->ghostSwitch), "switch_off");
    EXPECT_EQ(world.Clicks(), 0u);
    world.Press("ghost");
    EXPECT_EQ(world.store.GetInt("Ghost", -1), 1);
}

TEST_F(SettingsPanelTest, TogglesLeaveTheFlushToTheStore) {
    Open();
    world.Press("haptics");

    EXPECT_EQ(world.store.GetInt(G::HAPTICS, -1), 0);
    // The 0 already reads back through the store, yet no file has been written for it.
    EXPECT_FALSE(std::filesystem::exists(world.store.File()));
}

TEST_F(SettingsPanelTest, WithSoundOffNoClickIsEverRequested) {
    world.store.SetInt(G::AUDIO, 0);
    Open();  // brings the sound switch in line: a Toggle, with its click
    world.Press("haptics");
    world.Press("haptics");

    EXPECT_FALSE(settings->audioSwitch->IsOn);
    EXPECT_EQ(Picture(settings->audioSwitch), "switch_off");
    // Three switch changes, one on opening and two from presses, must leave neither kind of play
    // request. The two kinds are counted apart so that a click sent either way would show.
    EXPECT_EQ(world.sound.OfKind(AudioRequestKind::PlayOneShot).size(), 0u);
    EXPECT_EQ(world.sound.OfKind(AudioRequestKind::Play).size(), 0u);
}

TEST_F(SettingsPanelTest, OpeningWithVibrationOffClicksOnceForTheSwitchBroughtInLine) {
    world.store.SetInt(G::HAPTICS, 0);
    Open();

    // The switch starts on, so a single Toggle brings it to the stored 0; sound is on, so that
    // Toggle is heard.
    EXPECT_EQ(world.Clicks(), 1u);
    EXPECT_TRUE(settings->audioSwitch->IsOn);
    EXPECT_FALSE(settings->hapticsSwitch->IsOn);
    EXPECT_EQ(Picture(settings->hapticsSwitch), "switch_off");

    // The first press turns vibration back on.
    world.Press("haptics");
    EXPECT_EQ(world.store.GetInt(G::HAPTICS, -1), 1);
    EXPECT_TRUE(settings->hapticsSwitch->IsOn);
}

TEST_F(SettingsPanelTest, CloseHidesAndReopeningDoesNotReadTheStoreAgain) {
    world.store.SetInt(G::HAPTICS, 0);
    Open();
    world.Press("settings_close");
    EXPECT_FALSE(settings->Owner().ActiveSelf());

    // Were the stored 0 applied by a second Toggle, the switch would end up on and the click count
    // at 2.
    Open();
    world.ui.Frames(2);
    EXPECT_TRUE(settings->Owner().ActiveSelf());
    EXPECT_EQ(world.Clicks(), 1u);  // only the first opening's
    EXPECT_FALSE(settings->hapticsSwitch->IsOn);
}

TEST_F(SettingsPanelTest, OnlyOneCountsAsOn) {
    world.store.SetInt(G::AUDIO, 2);
    Open();

    EXPECT_FALSE(settings->audioSwitch->IsOn);
    // The stored 2 was taken as off, so this press turns the switch on and replaces the 2 with 1,
    // not 0.
    world.Press("sound");
    EXPECT_EQ(world.store.GetInt(G::AUDIO, -1), 1);
}

TEST_F(SettingsPanelTest, TheBackdropKeepsPressesFromTheGameBehind) {
    Open();
    Graphic* hit = world.ui.canvas->Raycast(UiTestScene::Screen(Vec2(40.0f, 40.0f)));
    ASSERT_NE(hit, nullptr);
    // The graphic hit sits on the panel's root object, the one that closing deactivates.
    EXPECT_EQ(&hit->Owner(), &settings->Owner());
}

// The options for more players: their control and their key.
const std::pair<const char*, const char*> OPTIONS[] = {
    {"reduced_motion", "ReducedMotion"},
    {"large_text", "LargeText"},
    {"left_handed", "LeftHanded"},
    {"colour_cues", "ColourCues"},
};

TEST_F(SettingsPanelTest, OptionsStartOffAndEachPressStoresOneThenZero) {
    Open();
    for (const auto& [control, key] : OPTIONS) {
        // Keeps the table and the panel the same length, so an option added to the panel alone
        // stops the test here.
        ASSERT_EQ(settings->options.size(), std::size(OPTIONS));
        EXPECT_FALSE(world.store.HasKey(key)) << control;
        world.Press(control);
        EXPECT_EQ(world.store.GetInt(key, -1), 1) << control;
        world.Press(control);
        EXPECT_EQ(world.store.GetInt(key, -1), 0) << control;
    }
    // Four options pressed twice each make eight clicks.
    EXPECT_EQ(world.Clicks(), 2u * std::size(OPTIONS)) << "one click per press";
}

TEST_F(SettingsPanelTest, AnOptionStoredOnOpensOnWithoutAClick) {
    for (const auto& [control, key] : OPTIONS) world.store.SetInt(key, 1);
    Open();
    // Walks the panel's own list, not the table: an option whose key the table lacks was never
    // stored as 1 and would fail here as off.
    for (const SettingsUI::Option& option : settings->options) {
        EXPECT_TRUE(option.view->IsOn) << option.key;
        EXPECT_EQ(Picture(option.view), "switch_on") << option.key;
    }
    EXPECT_EQ(world.Clicks(), 0u);
    for (const auto& [control, key] : OPTIONS) {
        world.Press(control);
        EXPECT_EQ(world.store.GetInt(key, -1), 0) << control;
    }
}

}  // namespace
}  // namespace eng::test
