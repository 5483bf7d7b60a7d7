/*
 * Checks the on-screen stick as the play scene builds it: how far the knob follows a press, where
 * the base lands, what showing and hiding switch on, and that a press finds nothing to hit. The
 * fixture builds the stick in a HudWorld and runs one frame, so Start has measured the base before
 * a test uses it.
 */
#include <gtest/gtest.h>

#include "CaseName.h"
#include "hud/HudWorld.h"
#include "hud/RockerPanel.h"
#include "scenes/PlaySceneSettings.h"

namespace eng::test {
namespace {

struct KnobCase {
    float baseWidth;
    Vec2 pos;
    // Expected result. A press at (300, 400) is 500 long, past the radius of 100, so its direction
    // (0.6, 0.8) times 100 gives (60, 80).
    Vec2 knob;
};

class RockerPanelTest : public ::testing::Test {
protected:
    // The scene's stick with its base resized, after its Start.
    RockerPanel* Stick(float baseWidth) {
        RockerPanel* stick = scenes::BuildRockerPanel(world.Canvas());
        // Resized ahead of the frame because Start takes the radius from the width it finds: 60
        // for a base of 120.
        stick->rockerBg->SetSizeDelta(Vec2(baseWidth));
        world.ui.Frame();
        return stick;
    }

    HudWorld world;
};

class RockerKnobTest : public RockerPanelTest, public ::testing::WithParamInterface<KnobCase> {};

TEST_P(RockerKnobTest, KnobIsPulledBackToAFixedLengthOnceItReachesTheRadius) {
    const KnobCase c = GetParam();
    RockerPanel* stick = Stick(c.baseWidth);
    EXPECT_FLOAT_EQ(stick->radius, 0.5f * c.baseWidth);

    stick->SetRockerPos(c.pos);

    const Vec2 knob = stick->rocker->AnchoredPosition();
    EXPECT_NEAR(knob.x, c.knob.x, 1e-3f);
    EXPECT_NEAR(knob.y, c.knob.y, 1e-3f);
}

// The limit is inclusive: on a base of 120 a press 60 away equals the radius and jumps to 100,
// while one 59 away stays.
INSTANTIATE_TEST_SUITE_P(Cases, RockerKnobTest,
                         ::testing::Values(KnobCase{200.0f, {300.0f, 400.0f}, {60.0f, 80.0f}},
                                           KnobCase{200.0f, {30.0f, 40.0f}, {30.0f, 40.0f}},
                                           KnobCase{200.0f, {100.0f, 0.0f}, {100.0f, 0.0f}},
                                           // a small base: the limit puts the knob outside it
                                           KnobCase{120.0f, {60.0f, 0.0f}, {100.0f, 0.0f}},
                                           KnobCase{120.0f, {0.0f, -59.0f}, {0.0f, -59.0f}}),
                         [](const auto& info) {
                             using testsupport::NumberWord;
                             const KnobCase& c = info.param;
                             return testsupport::CaseName("base " + NumberWord(c.baseWidth) + " pressed at " +
                                                          NumberWord(c.pos.x) + " " + NumberWord(c.pos.y));
                         });

TEST_F(RockerPanelTest, BaseIsPlacedWithItsCentreOnThePoint) {
    RockerPanel* stick = Stick(200.0f);
    stick->SetRockerBgPos(Vec2(500.0f, 300.0f));

    // Half of the 200 base comes off each axis: 500 - 100 and 300 - 100.
    EXPECT_EQ(stick->rockerBg->AnchoredPosition(), Vec2(400.0f, 200.0f));
    EXPECT_EQ(stick->rockerBg->CanvasRect().Center(), Vec2(500.0f, 300.0f));
}

TEST_F(RockerPanelTest, HideKeepsItsOwnObjectOnSoItCanBeShownAgain) {
    RockerPanel* stick = Stick(200.0f);
    EXPECT_FALSE(stick->panel->ActiveSelf());  // the scene starts it hidden

    stick->ShowRocker();
    EXPECT_TRUE(stick->panel->ActiveInHierarchy());
    stick->HideRocker();
    EXPECT_TRUE(stick->Owner().ActiveSelf());
    EXPECT_FALSE(stick->panel->ActiveSelf());

    stick->Owner().SetActive(false);
    // With the stick's own object off, switching on the panel alone would leave it inactive in the
    // hierarchy, so both must go on.
    stick->ShowRocker();
    EXPECT_TRUE(stick->panel->ActiveInHierarchy());
}

TEST_F(RockerPanelTest, AKnobAtTheCentreOfAnUnmeasuredBaseStaysThere) {
    RockerPanel* fresh = Stick(200.0f);
    fresh->radius = 0.0f;  // as before its Start
    // A length of zero already reaches a zero radius, so the pull-back gets a vector without a
    // direction and must not turn it into NaN.
    fresh->SetRockerPos(Vec2(0.0f));

    EXPECT_EQ(fresh->rocker->AnchoredPosition(), Vec2(0.0f));
}

TEST_F(RockerPanelTest, TheStickNeverCatchesAPress) {
    RockerPanel* stick = Stick(200.0f);
    stick->ShowRocker();
    const Vec2 centre = stick->rockerBg->CanvasRect().Center();

    EXPECT_EQ(world.ui.canvas->Raycast(UiTestScene::Screen(centre)), nullptr);
}

}  // namespace
}  // namespace eng::test
