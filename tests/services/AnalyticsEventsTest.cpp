/*
 * Plays the game in a fresh GameWorld and reads back the recorded analytics lines, checking which
 * events go out, in what order and with what parameters. A test loads a scene, presses start, ends
 * a level or calls SDKManager itself, then compares the names for order and the lines for
 * contents. Going through the start scene brings up the social SDK, while loading the play scene
 * directly leaves only the attribution SDK sending. Stored settings such as the level go in before
 * the scene that uses them loads.
 */
#include <gtest/gtest.h>

#include "flow/GameManager.h"
#include "flow/GameWorld.h"
#include "flow/Names.h"
#include "hud/PlayUI.h"
#include "services/SDKManager.h"

namespace {

using Names = std::vector<std::string>;

class AnalyticsEventsTest : public ::testing::Test {
protected:
    // The application's start: the start scene hands over to the play scene.
    void StartApplication() {
        world.Load(scenes::START_SCENE);
        world.Frames(3);
        // A fatal assertion in a helper ends only the helper, so the test that called it still
        // runs on.
        ASSERT_EQ(world.engine->ActiveSceneName(), Scenes::PLAY_SCENE);
    }

    GameWorld world;
};

TEST_F(AnalyticsEventsTest, TheStartPressSendsBothLevelEventsOnceTheSocialSdkHasStarted) {
    StartApplication();
    ASSERT_TRUE(world.Social().IsInitialized());
    world.Press("start");
    EXPECT_EQ(world.AnalyticsNames(),
              (Names{"social activate_app", "social fb_mobile_level_achieved", "attribution af_level_achieved"}));
    const auto lines = world.Analytics();
    EXPECT_EQ(lines[1]["params"], nlohmann::json({{"fb_level", "1"}}));
    EXPECT_EQ(lines[2]["params"], nlohmann::json({{"af_level", "1"}}));
}

TEST_F(AnalyticsEventsTest, BeforeTheSocialSdkHasStartedOnlyTheAttributionEventGoes) {
    world.Load(Scenes::PLAY_SCENE);
    world.Frames(1);
    world.Press("start");
    EXPECT_EQ(world.AnalyticsNames(), (Names{"attribution af_level_achieved"}));
}

TEST_F(AnalyticsEventsTest, ARetryPressesStartAgainWithTheSameLevel) {
    world.Store().SetInt(G::LEVEL, 4);
    StartApplication();
    world.Press("start");
    // The reload does not pass through the start scene: the second press adds its two level
    // events, but no second activation and no second login stamp.
    GameManager::instance->ReloadLevel();
    world.Frames(1);
    world.Press("start");
    EXPECT_EQ(world.AnalyticsNames(),
              (Names{"social activate_app", "social fb_mobile_level_achieved", "attribution af_level_achieved",
                     "social fb_mobile_level_achieved", "attribution af_level_achieved"}));
    for (const auto& line : world.Analytics()) {
        // The social lines carry the level under another key, so only the attribution lines are
        // looked at here.
        if (line["sdk"] == "attribution") {
            EXPECT_EQ(line["params"]["af_level"], "4");
        }
    }
    EXPECT_EQ(world.LogCount("Saving login time:"), 1) << "a retry stamps no login";
}

TEST_F(AnalyticsEventsTest, TheResultPanelSendsTheOutcomeWithTheLevelShown) {
    world.Store().SetInt(G::LEVEL, 12);
    world.Load(Scenes::PLAY_SCENE);
    world.Frames(1);
    // Start is never pressed here, so the two lines below come from these two calls alone, in call
    // order.
    GameManager::instance->GameEnd(true);
    GameManager::instance->GameEnd(false);
    const auto lines = world.Analytics();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["name"], "_level_complete");
    EXPECT_EQ(lines[1]["name"], "_level_fail");
    for (const auto& line : lines) EXPECT_EQ(line["params"], nlohmann::json({{"af_level", "12"}}));
}

TEST_F(AnalyticsEventsTest, AFailedSocialStartLeavesOneLogLineAndDropsItsEvents) {
    world.Store().SetString(SdkSettings::SOCIAL_APP_ID, "");
    // The setting is stored before the restart, so the start that follows runs with it.
    world.Restart();
    StartApplication();
    EXPECT_FALSE(world.Social().IsInitialized());
    EXPECT_EQ(world.LogCount("SDKManager: the social SDK failed to initialize"), 1);
    world.Press("start");
    EXPECT_EQ(world.AnalyticsNames(), (Names{"attribution af_level_achieved"}));
}

TEST_F(AnalyticsEventsTest, TheStandardEventsCarryTheirParameters) {
    StartApplication();
    SDKManager::LogCompletedRegistrationEvent("email");
    SDKManager::LogCompletedTutorialEvent("intro", true);
    SDKManager::LogUnlockedAchievementEvent("first win");
    SDKManager::LogInitiatedCheckoutEvent("car_7", "car", 2, false, "EUR", 4.99);
    SDKManager::LogPurchasedEvent(1, "coins", "pack_1", "USD", 1.99);
    const auto lines = world.Analytics();
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[1]["name"], "fb_mobile_complete_registration");
    EXPECT_EQ(lines[1]["params"], nlohmann::json({{"fb_registration_method", "email"}}));
    // Flags are sent as numbers: true becomes 1 here, and the false given to the checkout becomes
    // 0.
    EXPECT_EQ(lines[2]["params"], nlohmann::json({{"fb_content_id", "intro"}, {"fb_success", 1}}));
    EXPECT_EQ(lines[3]["params"], nlohmann::json({{"fb_description", "first win"}}));
    EXPECT_EQ(lines[4]["name"], "fb_mobile_initiated_checkout");
    EXPECT_EQ(lines[4]["params"]["fb_payment_info_available"], 0);
    EXPECT_EQ(lines[4]["params"]["fb_num_items"], 2);
    // The money stands beside the parameters, not among them: the checkout has it as valueToSum,
    // the purchase as amount with a currency.
    EXPECT_EQ(lines[4]["valueToSum"], 4.99);
    EXPECT_EQ(lines[5]["name"], "purchase");
    EXPECT_EQ(lines[5]["amount"], 1.99);
    EXPECT_EQ(lines[5]["currency"], "USD");
}

}  // namespace
