/*
 * Checks how a race ends: the failure panel with its countdown, the victory panel with its two
 * buttons, and the separate result screen. Each test opens a panel through the HUD hub or the flow
 * controller, then lets frames run or presses a control, and compares the scene load count, stored
 * level, money, trace and analytics. HudWorld's pointers are taken from the first scene, so after
 * a reload the checks go through the world, the store or GameManager::instance.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "hud/PlayWorld.h"

namespace hudtest {
namespace {

bool Sent(const HudWorld& world, const std::string& event) {
    const std::vector<std::string> names = world.AnalyticsNames();
    // Each name reads "sdk name", so the leading space makes the whole event name match and not
    // just its ending. One SDK having recorded it is enough.
    return std::any_of(names.begin(), names.end(), [&](const std::string& n) { return n.ends_with(" " + event); });
}

TEST(ResultPanels, FailPanelCountsDownAndRacesTheSameLevelAgainTenSecondsLater) {
    HudWorld world(5);
    world.Press("start");
    // Valid only until the scene reloads.
    SettlementPanel& panel = *world.settlement;
    world.hud->ShowSettlementPanel(false);
    EXPECT_TRUE(Sent(world, G::LEVEL_FAIL));
    EXPECT_EQ(world.trace.Of("result"),
              (std::vector<eng::TraceFields>{
                  {{"won", eng::TraceBool(false)}, {"level", eng::TraceInt(ShippedLevelWithGears(5))}}}));
    EXPECT_TRUE(panel.failPanel->ActiveInHierarchy());
    EXPECT_TRUE(panel.bg->ActiveInHierarchy());
    EXPECT_FALSE(panel.victroyPanel->ActiveSelf());
    EXPECT_FALSE(world.gears->panel->ActiveSelf()) << "a lost race hides the gear panel";

    const uint64_t loads = world.SceneLoads();
    const double opened = world.Now();
    std::vector<std::string> shown{panel.timeText->text};
    // The 12 s limit ends the loop if the reload never comes, and the checks below then fail.
    while (world.SceneLoads() == loads && world.Now() < opened + 12.0) {
        world.Frame();
        // The load count is tested again after the frame, because that frame may have reloaded the
        // scene and destroyed the panel.
        if (world.SceneLoads() == loads && panel.timeText->text != shown.back()) shown.push_back(panel.timeText->text);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"9", "8", "7", "6", "5", "4", "3", "2", "1", "0"}));
    EXPECT_EQ(world.SceneLoads(), loads + 1);
    // The tolerance is one and a half frames, 0.025 s.
    EXPECT_NEAR(world.Now() - opened, 10.0, 1.5 * HudWorld::FRAME)
        << "the reload is carried out a frame after it is asked";
    EXPECT_EQ(GameManager::instance->curLevel, ShippedLevelWithGears(5)) << "the same level again";
}

TEST(ResultPanels, RetryDuringTheCountdownReloadsAtOnceAndEndsIt) {
    HudWorld world;
    world.hud->ShowSettlementPanel(false);
    world.Seconds(3.0);
    const uint64_t loads = world.SceneLoads();
    world.Press("retry");
    EXPECT_EQ(world.SceneLoads(), loads + 1);
    // Three seconds had passed, so the old countdown would have ended about seven seconds into
    // this wait.
    world.Seconds(10.0);
    EXPECT_EQ(world.SceneLoads(), loads + 1) << "the countdown did not run on into the new scene";
}

TEST(ResultPanels, VictoryPanelWaitsForItsButtons) {
    struct Case {
        const char* control;
        int reward;
    };
    for (const Case& c : {Case{"next", 100}, Case{"double", 200}}) {
        HudWorld world;
        // Read after the world is built, so the reward is measured from this case's own starting
        // amount.
        const int money = G::dc.GetMoney();
        world.hud->ShowSettlementPanel(true);
        EXPECT_TRUE(Sent(world, G::LEVEL_COMPLETE));
        EXPECT_EQ(world.trace.Of("result"),
                  (std::vector<eng::TraceFields>{
                      {{"won", eng::TraceBool(true)}, {"level", eng::TraceInt(ShippedLevelWithGears(6))}}}));
        EXPECT_TRUE(world.settlement->victroyPanel->ActiveInHierarchy());
        EXPECT_TRUE(world.hud->noThanksButton->Owner().ActiveInHierarchy()) << "the next button is shown on a victory";
        const uint64_t loads = world.SceneLoads();
        // Longer than the ten seconds after which a failure reloads.
        world.Seconds(12.0);
        EXPECT_EQ(world.SceneLoads(), loads) << "no countdown on a victory";
        world.Press(c.control);
        EXPECT_EQ(G::dc.GetMoney(), money + c.reward) << c.control;
        EXPECT_EQ(world.Store().GetInt(G::LEVEL, 0), ShippedLevelWithGears(6) + 1) << c.control;
        EXPECT_EQ(world.SceneLoads(), loads + 1) << c.control;
    }
}

TEST(ResultPanels, ResultScreenShowsOnlyWhenAsked) {
    HudWorld world;
    EXPECT_FALSE(world.result->Owner().ActiveSelf());
    world.game->ShowResult();
    EXPECT_TRUE(world.result->Owner().ActiveInHierarchy());
    const uint64_t loads = world.SceneLoads();
    world.Press("retry");
    EXPECT_EQ(world.SceneLoads(), loads + 1);
    // Retrying from this screen reloads the scene but leaves the stored level as it was.
    EXPECT_EQ(world.Store().GetInt(G::LEVEL, 0), ShippedLevelWithGears(6));
}

}  // namespace
}  // namespace hudtest
