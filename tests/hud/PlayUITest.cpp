/*
 * Calls the HUD hub's methods directly on a loaded play scene and checks the texts, buttons,
 * animation, trace events, logs and payments that come of them. The fixture loads the scene and
 * runs one frame in its constructor, so each of its tests starts with the HUD in place. Ui() goes
 * through GameManager at each call and so gives the new scene's HUD after a reload. The last test
 * stands outside the fixture because it needs a fresh world for each press time.
 */
#include <gtest/gtest.h>

#include "camera/FlyCoin.h"
#include "flow/GameManager.h"
#include "flow/GameWorld.h"
#include "flow/Names.h"
#include "hud/PlayUI.h"
#include "platform/anim/Animator.h"
#include "platform/core/Trace.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace {

class PlayUITest : public ::testing::Test {
protected:
    PlayUITest() {
        world.Load(Scenes::PLAY_SCENE);
        world.Frames(1);
    }
    PlayUI& Ui() const { return *GameManager::instance->playUI; }
    size_t FlyingCoins() const {
        size_t coins = 0;
        // Coins are direct children of the canvas, and only active ones count.
        for (const auto& child : world.engine->Find("Canvas")->Children())
            coins += child->ActiveSelf() && child->GetComponent<FlyCoin>();
        return coins;
    }

    GameWorld world;
};

TEST_F(PlayUITest, TheTopBarShowsTheShortMoneyAndTheLevel) {
    // The last case shows that nothing is clamped: a negative amount and level 0 appear as they
    // are.
    const struct {
        int money;
        int level;
        const char* moneyText;
        const char* levelText;
    } cases[] = {{0, 1, "0", "Level 1"}, {1500, 7, "1.5K", "Level 7"}, {-20, 0, "-20", "Level 0"}};
    for (const auto& c : cases) {
        // The wallet is changed by a difference, so the step to the wanted amount is worked out
        // first: from 1500 to -20 it adds -1520.
        G::dc.AddMoney(c.money - G::dc.GetMoney());
        Ui().UpdateUI(c.level);
        EXPECT_EQ(Ui().coinText->text, c.moneyText);
        EXPECT_EQ(Ui().levelText->text, c.levelText);
    }
}

TEST_F(PlayUITest, TheTipKeepsItsTextWhenShownWithNone) {
    Ui().ShowTip("Hold the gear a little longer");
    Ui().HideTip();
    EXPECT_FALSE(Ui().tipText->Owner().ActiveSelf());
    // No value and an empty text differ: std::nullopt keeps the last tip, while "" replaces it.
    Ui().ShowTip(std::nullopt);
    EXPECT_TRUE(Ui().tipText->Owner().ActiveSelf());
    EXPECT_EQ(Ui().tipText->text, "Hold the gear a little longer");
    Ui().ShowTip("");
    EXPECT_EQ(Ui().tipText->text, "");
}

TEST_F(PlayUITest, ButtonsShowAndHide) {
    Ui().ShowNextButton();
    EXPECT_TRUE(Ui().nextButton->Owner().ActiveSelf());
    Ui().HideNextButton();
    EXPECT_FALSE(Ui().nextButton->Owner().ActiveSelf());
    // Hidden first, so that GameStartUI() has to be what brings the button back.
    Ui().SetStartButton(false);
    Ui().GameStartUI();
    EXPECT_TRUE(Ui().startButton->Owner().ActiveSelf());
}

TEST_F(PlayUITest, ADisabledMoneyAnimationIsOnlyEnabledByTheFirstBlow) {
    eng::Animator& anim = *Ui().coinTextAnim;
    anim.SetEnabled(false);
    // On a disabled animator this call only enables it; the blow itself needs a second call.
    Ui().BlowCoinText();
    world.Frames(1);
    EXPECT_TRUE(anim.IsEnabled());
    EXPECT_EQ(anim.CurrentClip(), "Idle") << "its default clip plays; no blow yet";
    Ui().BlowCoinText();
    world.Frames(1);
    EXPECT_EQ(anim.CurrentClip(), "Blow");
    world.Seconds(0.5);
    EXPECT_EQ(anim.CurrentClip(), "Idle") << "the blow settles back";
}

TEST_F(PlayUITest, AVictoryShowsNoThanksAndAFailureLeavesItAlone) {
    // The failure comes first: after a victory the button would already be visible and the check
    // would prove nothing.
    Ui().ShowSettlementPanel(false);
    EXPECT_FALSE(Ui().noThanksButton->Owner().ActiveSelf());
    Ui().ShowSettlementPanel(true);
    EXPECT_TRUE(Ui().noThanksButton->Owner().ActiveSelf());
}

TEST_F(PlayUITest, EachResultIsTracedWithTheLevel) {
    std::vector<std::string> results;
    eng::Trace::SetListener([&results](const std::string& event, const eng::TraceFields& fields) {
        if (event == "result")
            results.push_back(std::to_string(std::get<bool>(fields.at(0).second)) + " " +
                              std::to_string(std::get<int64_t>(fields.at(1).second)));
    });
    Ui().ShowSettlementPanel(true);
    Ui().ShowSettlementPanel(false);
    // The listener holds a reference to the local results, so it must be removed before the test
    // returns.
    eng::Trace::SetListener(nullptr);
    EXPECT_EQ(results, (std::vector<std::string>{"1 1", "0 1"}));
}

TEST_F(PlayUITest, NoThanksAfterAVictoryMovesOnToTheNextLevel) {
    Ui().ShowSettlementPanel(true);
    world.Press("next");
    EXPECT_EQ(world.Store().GetInt(G::LEVEL, 0), 2);
    EXPECT_EQ(GameManager::instance->curLevel, 2);
    // The wallet started at 0, so the bar shows just the reward of 100 for the victory.
    EXPECT_EQ(Ui().coinText->text, "100");
}

TEST_F(PlayUITest, AMissingPanelIsReportedOnceAndSkipped) {
    Ui().nitrogenPanel = nullptr;  // as in a scene built without the nitro panel
    // The gear panel is in place, so its message is compared with an earlier count and must not
    // grow, while the nitro panel's has to stand at exactly 1 after all the calls.
    const int before = world.LogCount("PlayUI: gearGradePanel is not in the scene");
    // Repeated like per-frame updates, which would flood the log if each miss were reported.
    for (int i = 0; i < 30; ++i) {
        Ui().SetSpeedText(120.0f, 120.0f);
        Ui().SetOverHeater(2.0f, true);
    }
    Ui().HideGradePanel();
    Ui().ShowProgressUI();
    Ui().GetNitrogen();
    Ui().ShowNitrogenPanel();
    Ui().HideNitrogenPanel();
    Ui().SetNitrogenText(87.9f);
    Ui().ShowBulletChat(7);
    Ui().ShowTrafficLightsPanel();
    EXPECT_EQ(world.LogCount("PlayUI: gearGradePanel is not in the scene"), before);
    EXPECT_EQ(world.LogCount("PlayUI: nitrogenPanel is not in the scene"), 1);
}

TEST_F(PlayUITest, TheTestRewardFliesFiveToNineteenCoinsAndPaysWhatItDrew) {
    for (uint32_t seed = 0; seed < 40; ++seed) {
        eng::Random::Seed(seed);
        const int money = G::dc.GetMoney();
        Ui().TestFlyMoney();
        // No frame runs between the call and the count, so the coins must exist as soon as
        // TestFlyMoney() returns.
        const size_t coins = FlyingCoins();
        world.Seconds(0.8);
        const int paid = G::dc.GetMoney() - money;
        EXPECT_GE(paid, 50);
        EXPECT_LT(paid, 200);
        // Payments from 50 to 199 give 5 to 19 coins by whole division; 87, for example, gives 8.
        EXPECT_EQ(coins, static_cast<size_t>(paid / 10)) << "seed " << seed;
        EXPECT_EQ(FlyingCoins(), 0u);
    }
}

TEST_F(PlayUITest, TestHooksReachTheSoundAndThePulse) {
    // Drops the requests recorded so far, so the count below covers the two hooks alone.
    world.audio->Clear();
    Ui().TestToast();
    Ui().TestHapticsFeedback(0.7f);
    EXPECT_EQ(world.audio->OfKind(eng::AudioRequestKind::PlayOneShot).size(), 1u);
    // The braces make a list of one element with the value 3, so this also checks that there was a
    // single request.
    EXPECT_EQ(world.Bridge().HapticRequests(), std::vector<int32_t>{3});
}

}  // namespace

// A reload takes under a fifth of a second, so the second tap of a quick double tap on NEXT
// lands where START now stands: START ignores presses for 0.3 s after the scene loads.
TEST(StartGuard, StartIgnoresPressesForThreeTenthsOfASecondAfterALoad) {
    // The last two cases lie 0.02 s either side of the 0.3 s limit.
    const struct {
        double after;  // seconds from the scene's first frame
        bool starts;
    } cases[] = {{0.0, false}, {0.28, false}, {0.32, true}};
    for (const auto& c : cases) {
        GameWorld world;
        world.Load(Scenes::PLAY_SCENE);
        world.Frames(1);
        const double loaded = world.Now();
        world.script->PressControl(loaded + c.after, "start");
        // Runs 0.1 s past the press. For the press at 0.28 s that reaches 0.38 s, so an ignored
        // press is also shown not to take effect once the guard ends.
        world.Seconds(c.after + 0.1);
        EXPECT_EQ(GameManager::instance->gp == GamePhase::Start, c.starts) << c.after << " s after the load";
    }
}
