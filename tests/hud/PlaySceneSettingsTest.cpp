/*
 * Drives the play scene's settings panel, developer controls, toast and stick by pressing named
 * controls, then checks the stored settings, the recorded sound requests, the device bridge and
 * the objects on the canvas. The fixture switches the developer panel on but leaves loading to
 * Open(), so a test can prepare the store or the flag before the scene is built. The helpers look
 * their objects up at each call, so they need Open() first and reach the new scene's objects after
 * a reload.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "camera/FlyCoin.h"
#include "data/TransformDictionary.h"
#include "flow/GameManager.h"
#include "flow/GameWorld.h"
#include "flow/Names.h"
#include "hud/DevPanel.h"
#include "hud/PlayUI.h"
#include "hud/RockerPanel.h"
#include "hud/SettingsUI.h"
#include "hud/Toast.h"
#include "hud/ToastManager.h"
#include "platform/ui/Canvas.h"

namespace {

using eng::AudioRequestKind;

// The real play scene with the developer panel shown, as --dev runs it.
class PlaySceneSettingsTest : public ::testing::Test {
protected:
    PlaySceneSettingsTest() { DevPanel::enabled = true; }
    // The flag is static and outlives the fixture, so it is put back for the tests that follow in
    // the same process.
    ~PlaySceneSettingsTest() override { DevPanel::enabled = false; }

    void Open() {
        world.Load(Scenes::PLAY_SCENE);
        world.Frames(1);
    }
    eng::GameObject& Canvas() const { return *world.engine->Find(ToastManager::CANVAS_NAME); }
    SettingsUI& Settings() const { return *GameManager::instance->settingsUI; }
    RockerPanel& Stick() const { return *Canvas().FindChild("RockerPanel")->GetComponent<RockerPanel>(); }
    Toast& ToastView() const { return *Canvas().FindChild(ToastManager::TOAST_NAME)->GetComponent<Toast>(); }
    size_t Clicks() const { return world.audio->OfKind(AudioRequestKind::PlayOneShot).size(); }
    size_t FlyingCoins() const {
        size_t coins = 0;
        // The condition adds 1 or 0: an inactive child counts for nothing, even if it carries a
        // FlyCoin.
        for (const auto& child : Canvas().Children()) coins += child->ActiveSelf() && child->GetComponent<FlyCoin>();
        return coins;
    }
    // The money in the settings file on disk, as the next run would read it.
    int SavedMoney() const {
        std::ifstream file(world.Store().File());
        const auto json = nlohmann::json::parse(file);
        // The wallet is JSON held as a string inside the settings JSON, so it takes a second
        // parse. A wallet without a money entry reads as 0.
        const std::string wallet = json["texts"][G::DATA_CENTER].get<std::string>();
        const ItemDictionary items = TransformDictionary::FromJson(wallet, "test").ToDictionary();
        const int* money = items.Find(G::MONEY);
        return money ? *money : 0;
    }

    GameWorld world;
};

TEST_F(PlaySceneSettingsTest, TheSettingsButtonOpensThePanelWithBothSwitchesOn) {
    Open();
    EXPECT_FALSE(Settings().Owner().ActiveSelf());
    world.Press("settings");

    EXPECT_TRUE(Settings().Owner().ActiveInHierarchy());
    EXPECT_TRUE(Settings().audioSwitch->IsOn);
    EXPECT_TRUE(Settings().hapticsSwitch->IsOn);
    // Opening the panel must not write the settings: with neither key stored, both switches stand
    // on.
    EXPECT_FALSE(world.Store().HasKey(G::AUDIO));
    EXPECT_FALSE(world.Store().HasKey(G::HAPTICS));
    EXPECT_EQ(Clicks(), 1u);  // the settings button's own

    world.Press("settings_close");
    EXPECT_FALSE(Settings().Owner().ActiveSelf());
}

TEST_F(PlaySceneSettingsTest, WithSoundSwitchedOffNoEffectSoundIsRequested) {
    Open();
    world.Press("settings");
    world.Press("sound");
    // The -1 default tells a missing key from a stored 0.
    EXPECT_EQ(world.Store().GetInt(G::AUDIO, -1), 0);
    EXPECT_EQ(Settings().audioSwitch->GetComponent<eng::Image>()->sprite.name, "switch_off");
    const size_t heard = Clicks();
    EXPECT_EQ(heard, 2u);  // the settings button and the switch turning sound off

    // Four more presses, the last opening the panel again with sound stored off, must leave the
    // count at two.
    world.Press("haptics");
    world.Press("settings_close");
    world.Press("dev_toast");
    world.Press("settings");

    EXPECT_EQ(Clicks(), heard);
}

TEST_F(PlaySceneSettingsTest, WithVibrationSwitchedOffTheBridgeIsNeverCalled) {
    Open();
    world.Press("settings");
    world.Press("haptics");
    world.Press("settings_close");
    EXPECT_EQ(world.Store().GetInt(G::HAPTICS, -1), 0);

    for (const char* control : {"dev_haptics_light", "dev_haptics_medium", "dev_haptics_heavy", "dev_fly_money"})
        world.Press(control);
    world.Seconds(1.0);  // the coins land, each with its pulse
    // The lookups are checked apart from the calls: with vibration off, the bridge must not even
    // be looked up.
    EXPECT_TRUE(world.Bridge().Lookups().empty());
    EXPECT_TRUE(world.Bridge().Calls().empty());

    // Switching vibration back on and getting exactly one request shows that the silence above
    // came from the switch and not from a dead control.
    world.Press("settings");
    world.Press("haptics");
    world.Press("settings_close");
    world.Press("dev_haptics_heavy");
    EXPECT_EQ(world.Bridge().HapticRequests().size(), 1u);
}

TEST_F(PlaySceneSettingsTest, OpeningWithVibrationStoredOffClicksOnceMore) {
    // The value has to be stored before Open(), so that the panel meets it when it is first
    // opened.
    world.Store().SetInt(G::HAPTICS, 0);
    Open();
    world.Press("settings");

    EXPECT_EQ(Clicks(), 2u);  // the settings button, then the switch brought in line
    EXPECT_FALSE(Settings().hapticsSwitch->IsOn);
    EXPECT_TRUE(Settings().audioSwitch->IsOn);
}

TEST_F(PlaySceneSettingsTest, TheDeveloperPanelIsHiddenWithoutDev) {
    // Overrides the fixture's constructor, and has to come before the scene is loaded.
    DevPanel::enabled = false;
    Open();

    EXPECT_FALSE(Canvas().FindChild("DevPanel")->ActiveSelf());
    EXPECT_FALSE(eng::Canvas::FindControlOnAny("dev_toast"));
    // Finding a regular control shows that the lookup works, so the miss above means the developer
    // control is hidden.
    EXPECT_TRUE(eng::Canvas::FindControlOnAny("settings"));
}

TEST_F(PlaySceneSettingsTest, TheFlyMoneyControlFliesFiveToNineteenCoinsAndSavesTheirAmountOnce) {
    Open();
    for (uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
        eng::Random::Seed(seed);
        // The wallet carries over from seed to seed, so each round measures its payment from its
        // own starting amount.
        const int money = G::dc.GetMoney();
        world.script->PressControl(world.Now(), "dev_fly_money");
        // The coins are counted two frames after the press is queued, while they are still on the
        // canvas.
        world.Frames(2);
        const size_t coins = FlyingCoins();
        EXPECT_GE(coins, 5u);
        EXPECT_LE(coins, 19u);

        world.Seconds(0.7);
        const int paid = G::dc.GetMoney() - money;
        // Whole division drops the odd units: a payment of 137 goes with 13 coins.
        EXPECT_EQ(static_cast<size_t>(paid / 10), coins) << "seed " << seed;
        EXPECT_EQ(SavedMoney(), G::dc.GetMoney());
        // The extra second would expose a late coin paying again, and leaves time for the last
        // coins to go.
        world.Seconds(1.0);
        EXPECT_EQ(G::dc.GetMoney() - money, paid) << "credited once";
        EXPECT_EQ(FlyingCoins(), 0u);
    }
}

TEST_F(PlaySceneSettingsTest, TheTestToastShowsOverTheHudAndIsFoundAgainAfterAReload) {
    Open();
    world.Press("dev_toast");
    // A weak reference, not an address: the reloaded scene's view may take the old one's memory.
    const eng::Ref<Toast> first(&ToastView());
    EXPECT_TRUE(first->Owner().ActiveSelf());
    EXPECT_EQ(first->toastText->text, "This is a test toast!");
    EXPECT_EQ(first->Owner().Parent(), &Canvas());
    // The last place among the canvas's children is what stands here for lying over the HUD.
    EXPECT_EQ(Canvas().Child(Canvas().ChildCount() - 1), &first->Owner());
    world.Seconds(1.5);
    // The toast is only deactivated when its time is up; the object is still there to be read
    // through the reference.
    EXPECT_FALSE(first->Owner().ActiveSelf());

    world.engine->LoadScene(Scenes::PLAY_SCENE);
    world.Frames(2);
    world.Press("dev_toast");

    // The reference turns empty once its toast is destroyed, while ToastView() finds the new one
    // by name.
    EXPECT_FALSE(first) << "the first scene's view went with it";
    EXPECT_TRUE(ToastView().Owner().ActiveSelf());
    EXPECT_EQ(ToastView().toastText->text, "This is a test toast!");
}

TEST_F(PlaySceneSettingsTest, TheStickControlsShowAndHideItsPanel) {
    Open();
    EXPECT_FALSE(Stick().panel->ActiveSelf());
    world.Press("dev_rocker_show");
    EXPECT_TRUE(Stick().panel->ActiveInHierarchy());
    EXPECT_FLOAT_EQ(Stick().radius, 100.0f);
    world.Press("dev_rocker_hide");
    EXPECT_FALSE(Stick().panel->ActiveSelf());
    // Only the inner panel is switched; the object that carries the component stays active, so it
    // can show the panel again.
    EXPECT_TRUE(Stick().Owner().ActiveSelf());
}

}  // namespace
