/*
 * Lets the autoplay players drive a strip and checks how their shifts are rated, what they earn
 * and what happens to an engine held over its limit. Upshifts joins the traced shifts with their
 * popups, and ExpectRatedUpshiftsToTheEnd runs a race and compares them with one expected rating.
 * Besides the trace, the tests read the live car and the global game state, so they do it while
 * their StripRace still exists.
 */
#include <gtest/gtest.h>

#include <map>

#include "car/Player.h"
#include "car/PlayerMove.h"
#include "car/Wheel.h"
#include "data/CarRankData.h"
#include "data/ShippedLevels.h"
#include "e2e/StripRace.h"
#include "flow/G.h"
#include "flow/GameManager.h"

namespace {
using e2e::StripRace;
using e2e::TracedEvent;

// Found by its number of gears, so the tests don't depend on where that car stands in the level
// order.
const int SIX_GEAR_LEVEL = ShippedLevelWithGears(6);
constexpr int POPUP_GOOD = 1;
constexpr int POPUP_PERFECT = 2;
constexpr int POPUP_LATE = 3;
constexpr double RACE_SECONDS = 40.0;  // from the start press; the longest strip takes about 22

const CarRankData& Band(int gear) { return G::dc.gd->carRankDatasDict.at(gear); }

// False as long as the car or the end marker is absent, so it can be polled from the first frame.
// The strip runs towards growing z.
bool PastTheStripEnd(const StripRace& race) {
    const Player* car = race.Car();
    return car && car->track_1_end && car->Owner().Position().z > car->track_1_end->Position().z;
}

// The accepted upshifts (gear 2 and above) of a race, each with the popup shown for it.
struct Upshift {
    int gear;
    double speed;
    int popup;
};

std::vector<Upshift> Upshifts(const StripRace& race) {
    std::vector<Upshift> upshifts;
    const std::vector<TracedEvent> popups = race.Events("popup");
    for (const TracedEvent& shift : race.Events("shift")) {
        // The shift into gear 1 is the launch and not an upshift, so it is left out.
        if (shift.Number("gear") < 2) continue;
        int popup = -1;
        // A popup belongs to a shift when both carry exactly the same time. Without one the value
        // stays -1, which equals none of the popup constants, so the rating check fails.
        for (const TracedEvent& p : popups)
            if (p.t == shift.t) popup = static_cast<int>(p.Number("index"));
        upshifts.push_back({static_cast<int>(shift.Number("gear")), shift.Number("speed"), popup});
    }
    return upshifts;
}

// Races to the end of the strip and checks every upshift was taken in order with `popup`, up to
// the top gear when `toTopGear` (an early player lugs its gears and may not get there).
void ExpectRatedUpshiftsToTheEnd(const std::string& player, int popup, int level = SIX_GEAR_LEVEL,
                                 bool toTopGear = true) {
    StripRace race(player, level);
    ASSERT_TRUE(race.RunUntil([&] { return PastTheStripEnd(race); }, RACE_SECONDS)) << player;
    const GameManager& game = *GameManager::instance;
    EXPECT_EQ(game.gp, GamePhase::Play);
    EXPECT_TRUE(race.Events("blowup").empty());
    const std::vector<Upshift> upshifts = Upshifts(race);
    // The car starts in gear 1, so six gears make five upshifts.
    const size_t all = static_cast<size_t>(game.carDate.GradeCount - 1);
    if (toTopGear) {
        ASSERT_EQ(upshifts.size(), all) << player;
    } else {
        ASSERT_FALSE(upshifts.empty()) << player;
        ASSERT_LE(upshifts.size(), all) << player;
    }
    for (size_t i = 0; i < upshifts.size(); ++i) {
        // No gear may be skipped or repeated: entry 0 is gear 2, entry 1 is gear 3, and so on.
        EXPECT_EQ(upshifts[i].gear, static_cast<int>(i) + 2) << player;
        EXPECT_EQ(upshifts[i].popup, popup)
            << player << " level " << level << " into gear " << upshifts[i].gear << " at " << upshifts[i].speed;
    }
    // This ties the trace to the car itself: after three upshifts from gear 1 it must be in gear
    // 4.
    EXPECT_EQ(static_cast<int>(race.Move()->carCurGrade), static_cast<int>(upshifts.size()) + 1);
}

TEST(StripAutoplay, PerfectReachesTheEndOfTheStripWithAPerfectShiftIntoEveryGearOfEveryCar) {
    for (int gears = 3; gears <= 6; ++gears)
        ExpectRatedUpshiftsToTheEnd("perfect", POPUP_PERFECT, ShippedLevelWithGears(gears));
}

TEST(StripAutoplay, EarlyShiftsAreRatedGood) {
    ExpectRatedUpshiftsToTheEnd("early", POPUP_GOOD, SIX_GEAR_LEVEL, false);
}

TEST(StripAutoplay, LateShiftsAreRatedLate) { ExpectRatedUpshiftsToTheEnd("late", POPUP_LATE); }

TEST(StripAutoplay, PerfectShiftsEarnANitroChargeEach) {
    StripRace race("perfect", SIX_GEAR_LEVEL);
    ASSERT_TRUE(race.RunUntil([&] { return PastTheStripEnd(race); }, RACE_SECONDS));
    // Each upshift was perfect and none of the charges is spent on the way, so a six-gear car ends
    // with five.
    EXPECT_EQ(race.Move()->nitrogenNum, GameManager::instance->carDate.GradeCount - 1);
}

TEST(StripAutoplay, HoldBlowsTheEngineAboutSixSecondsOverTheLimitAndThePhaseStaysPlay) {
    StripRace race("hold", SIX_GEAR_LEVEL);
    double overSince = -1.0;
    ASSERT_TRUE(race.RunUntil(
        [&] {
            const PlayerMove* move = race.Move();
            // Only the first crossing is kept. The mark is one unit above the limit of gear 1, the
            // gear this player never leaves, so it is noted slightly after the limit itself is
            // passed; the tolerance below has room for that.
            if (move && overSince < 0.0 && move->speed > Band(1).maxRightSwitchSpeed + 1.0f) overSince = race.Now();
            return !race.Events("blowup").empty();
        },
        RACE_SECONDS));
    ASSERT_GE(overSince, 0.0);
    EXPECT_NEAR(race.Events("blowup").front().t - overSince, 6.0, 0.25);
    EXPECT_EQ(race.Move()->carCurGrade, CarCurGrade::Grade_1);
    EXPECT_EQ(race.Move()->force, 0.0f);
    const double blowUp = race.Events("blowup").front().t;
    // Four seconds leave room for the three that the panel takes to appear.
    ASSERT_TRUE(race.RunUntil([&] { return !race.Events("result").empty(); }, 4.0));
    EXPECT_NEAR(race.Events("result").front().t - blowUp, 3.0, 0.05) << "the fail panel three seconds later";
    EXPECT_EQ(GameManager::instance->gp, GamePhase::Play);
    // Counted again after the wait, since the engine must not blow a second time while the panel
    // is on its way.
    EXPECT_EQ(race.Events("blowup").size(), 1u);
    for (const TracedEvent& phase : race.Events("phase")) EXPECT_LT(phase.t, blowUp) << "no phase change after it";
}

// The blast flips the body over: the four wheels go with it, each keeping its place on the
// body, and none is left standing on the road where it was.
TEST(StripAutoplay, TheWheelsFlipWithTheBodyWhenTheEngineBlows) {
    StripRace race("hold", SIX_GEAR_LEVEL);
    ASSERT_TRUE(race.RunUntil([&] { return !race.Events("blowup").empty(); }, RACE_SECONDS));
    const eng::GameObject& model = *race.Car()->Owner().Child(0)->Child(0);
    const PlayerMove& move = *race.Move();
    std::vector<const eng::GameObject*> wheels;
    for (const eng::Ref<Wheel>* w :
         {&move.wheelFLCollider, &move.wheelFRCollider, &move.wheelBLCollider, &move.wheelBRCollider})
        wheels.push_back((*w)->wheel.get());
    // Takes a wheel's world position into the body's own space; the 1 in the fourth place makes
    // the body's position count as well as its rotation.
    auto onTheBody = [&](const eng::GameObject& wheel) {
        return eng::Vec3(glm::inverse(model.LocalToWorld()) * eng::Vec4(wheel.Position(), 1.0f));
    };
    // Both sets are taken as the engine blows, before the flip, and are what the later positions
    // are measured against.
    std::vector<eng::Vec3> placeOnBody, onTheRoad;
    for (const eng::GameObject* wheel : wheels) {
        placeOnBody.push_back(onTheBody(*wheel));
        onTheRoad.push_back(wheel->Position());
    }
    race.Seconds(1.2);  // the explosion's flip is over
    // Had the body not turned over, wheels that simply stayed in place would prove nothing.
    ASSERT_GT(eng::Angle(model.localRotation, eng::Quat(1.0f, 0.0f, 0.0f, 0.0f)), 90.0f) << "the body lies over";
    for (size_t i = 0; i < wheels.size(); ++i) {
        // The two checks work together: unmoved as seen from the body, yet more than half a unit
        // from the old place in the world. A wheel left behind would fail both.
        EXPECT_LT(glm::distance(onTheBody(*wheels[i]), placeOnBody[i]), 1e-3f) << "wheel " << i << " keeps its place";
        EXPECT_GT(glm::distance(wheels[i]->Position(), onTheRoad[i]), 0.5f) << "wheel " << i << " left the road";
    }
}

}  // namespace
