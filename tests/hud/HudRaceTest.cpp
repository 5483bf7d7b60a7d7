/*
 * Plays races by pressing named HUD controls and stepping frames, then reads the outcome from the
 * car, the gear and settlement panels and the trace. Race adds accessors to the play world, and
 * its RunUntil carries a test from a press to the moment the effect can be checked. One test stays
 * in first gear until the engine blows and the scene loads again; the other shifts at each gear's
 * window and counts the charges earned.
 */
#include <gtest/gtest.h>

#include <functional>

#include "hud/PlayWorld.h"

// Whole races on the play scene with the live gear model, played through the HUD's controls.
namespace hudtest {
namespace {

struct Race : PlayWorld {
    explicit Race(int level) : PlayWorld(level) {}
    // Reads the static pointer on each call, so a test that runs on past a scene load gets
    // whichever manager is current then.
    GameManager& Game() const { return *GameManager::instance; }
    PlayerMove& Move() const { return *Game().playerMove; }
    GearGradePanel& Gears() const { return *Game().playUI->gearGradePanel->GetComponent<GearGradePanel>(); }
    SettlementPanel& Settlement() const { return *Game().playUI->settlementPanel->GetComponent<SettlementPanel>(); }

    // Frames until `done` holds, at most `seconds` of game time; false when it never did.
    bool RunUntil(const std::function<bool()>& done, double seconds) {
        // The condition is tested before the clock, so one that already holds costs no frame, and
        // a wait that fails may run up to a frame past the end.
        const double end = Now() + seconds;
        while (!done()) {
            if (Now() > end) return false;
            Frames(1);
        }
        return true;
    }
    size_t Events(const std::string& kind) const { return trace.Of(kind).size(); }
};

TEST(HudRace, HoldingFirstGearBlowsTheEngineAndTheSameLevelIsRacedAgain) {
    Race race(2);
    race.Press("start");
    race.Press("gear1");
    ASSERT_EQ(race.Move().carCurGrade, CarCurGrade::Grade_1);
    race.Frames(20);
    EXPECT_EQ(race.Gears().gear->GetComponentInChildren<eng::Text>(true)->text, "1");
    ASSERT_TRUE(race.RunUntil([&] { return race.Settlement().failPanel->ActiveInHierarchy(); }, 30.0));
    EXPECT_FALSE(race.Gears().panel->ActiveSelf());
    EXPECT_EQ(race.Game().gp, GamePhase::Play) << "a blown engine leaves the phase alone";
    EXPECT_EQ(race.Events("result"), 1u);
    EXPECT_EQ(race.Settlement().timeText->text, "9");

    // Taken before the wait, so the reload shows as a rise in the count.
    const uint64_t loads = race.engine->SceneLoadCount();
    const double opened = race.Now();
    ASSERT_TRUE(race.RunUntil([&] { return race.engine->SceneLoadCount() > loads; }, 12.0));
    // Both ends of the wait are noticed only on frame boundaries, hence a tolerance of one and a
    // half frames.
    EXPECT_NEAR(race.Now() - opened, 10.0, 1.5 * PlayWorld::FRAME);
    EXPECT_EQ(race.Game().curLevel, 2);
}

// Shifts up as soon as each gear reaches its right-switch window.
TEST(HudRace, ShiftingInsideEveryWindowEarnsAChargePerShift) {
    Race race(ShippedLevelWithGears(4));
    race.Press("start");
    race.Press("gear1");
    ASSERT_TRUE(race.RunUntil([&] { return race.Game().gp == GamePhase::Play; }, 6.0));
    for (int gear = 1; gear < 4; ++gear) {
        const float window = G::dc.gd->carRankDatasDict.at(gear).minRightSwitchSpeed;
        ASSERT_TRUE(race.RunUntil([&] { return race.Move().speed >= window; }, 20.0)) << "gear " << gear;
        EXPECT_TRUE(race.Gears().guide->Owner().ActiveSelf()) << "the guide points at gear " << gear + 1;
        race.Press("gear" + std::to_string(gear + 1));
        EXPECT_EQ(static_cast<int>(race.Move().carCurGrade), gear + 1);
    }
    EXPECT_EQ(race.Move().nitrogenNum, 3);
    EXPECT_EQ(race.Gears().nitogenNumText->text, "3");
    const auto popups = race.trace.Of("popup");
    // The loop shifts to gears 2, 3 and 4, so exactly three popups are due; comparing whole lists
    // also catches an extra one or another index.
    EXPECT_EQ(popups, std::vector<eng::TraceFields>(3, eng::TraceFields{{"index", eng::TraceInt(2)}}));
    race.Seconds(2.0);
    for (const auto& slot : race.Gears().nitrogenImage->Owner().Parent()->Children())
        EXPECT_EQ(slot->GetComponent<eng::Image>()->sprite.name, "charge_full") << "three slots for a four-gear car";
}

}  // namespace
}  // namespace hudtest
