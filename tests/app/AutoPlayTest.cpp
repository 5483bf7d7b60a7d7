/*
 * Runs the autoplay players against a headless HUD and checks which buttons end up clicked. A test
 * builds an AutoPlayWorld, shows the controls it needs, sets the race state, runs a few frames and
 * then reads the click counts. The driver asks for the race through a callback that yields nothing
 * until readable is set, so the start, victory and fail panels are tested with no race at all.
 * Counts add up over the life of a world, which is why looped cases build a new one each time.
 */
#include <gtest/gtest.h>

#include "app/AutoPlayDriver.h"
#include "app/AutoPlayers.h"
#include "app/HudTestWorld.h"
#include "app/ShiftRules.h"
#include "data/GameData.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"

namespace {

const std::vector<std::string> CONTROLS = {"start", "next",  "double", "retry", "nitro", "gear0",
                                           "gear1", "gear2", "gear3",  "gear4", "gear5", "gear6"};

// The window from minRight to maxRight is where a shift up counts as right. The top speed lies 20
// above it, so Band(1, 0, 40, 50) ends at 70.
CarRankData Band(int grade, float minSpeed, float minRight, float maxRight) {
    CarRankData band;
    band.Grade = grade;
    band.minSpeed = minSpeed;
    band.minRightSwitchSpeed = minRight;
    band.maxRightSwitchSpeed = maxRight;
    band.maxSpeed = maxRight + 20.0f;
    band.acceleration = {4.0f, 3.0f, 2.0f, 1.0f};  // a gear the table can drive
    return band;
}

// A HUD with every control hidden, and an autoplay player that reads `race`.
struct AutoPlayWorld {
    explicit AutoPlayWorld(const std::string& player) {
        for (const std::string& control : CONTROLS) hud.Show(control, false);
        // Gear 2 accepts from 30, below the start of gear 1's window at 40. That gap is what tells
        // the early player from the perfect one.
        table.carRankDatasDict = {{1, Band(1, 0, 40, 50)}, {2, Band(2, 30, 80, 90)}, {3, Band(3, 70, 120, 130)}};
        race.table = &table;
        race.gearCount = 3;
        // The callback captures this and copies race on each call, so a test may change w.race
        // between frames, but the world must stay where it was built.
        hud.services.input->EmplaceSource<app::AutoPlayDriver>(app::AutoPlayers::Make(player), [this] {
            return readable ? std::optional<app::RaceView>(race) : std::nullopt;
        });
    }

    HudTestWorld hud{CONTROLS};
    GameData table;
    app::RaceView race;
    // While this is false the driver is told there is no race to read, whatever race holds.
    bool readable = false;
};

TEST(AutoPlay, EveryNamedPlayerExists) {
    for (const std::string& name : app::AutoPlayers::Names()) EXPECT_TRUE(app::AutoPlayers::Make(name)) << name;
    EXPECT_EQ(app::AutoPlayers::Names(), (std::vector<std::string>{"perfect", "early", "late", "hold", "double"}));
    EXPECT_FALSE(app::AutoPlayers::Make("fast"));
}

TEST(AutoPlay, PressesStartThroughTheButtonOncePerRepressTime) {
    AutoPlayWorld w("perfect");
    w.hud.Show("start", true);
    w.hud.Frames(3);
    EXPECT_EQ(w.hud.Clicks("start"), 1);
    // The three frames already run are taken off, so the total is the repress time at 60 frames a
    // second. The first click came some frames after the start, so the second is not yet due;
    // three more frames bring it.
    w.hud.Frames(static_cast<int>(app::HudPresser::REPRESS_SECONDS * 60) - 3);
    EXPECT_EQ(w.hud.Clicks("start"), 1);
    w.hud.Frames(3);
    EXPECT_EQ(w.hud.Clicks("start"), 2) << "a control that stays on screen is pressed again later";
}

TEST(AutoPlay, LeavesTheVictoryPanelByItsRewardControl) {
    // Only the first row spells out std::tuple, and the others take their type from it. Both
    // controls are on screen at once, so the click shows a choice and not just the one button
    // available.
    for (const auto& [player, reward, other] : {std::tuple{"perfect", "next", "double"},
                                                {"early", "next", "double"},
                                                {"late", "next", "double"},
                                                {"hold", "next", "double"},
                                                {"double", "double", "next"}}) {
        AutoPlayWorld w(player);
        w.hud.Show("next", true);
        w.hud.Show("double", true);
        w.hud.Frames(3);
        EXPECT_EQ(w.hud.Clicks(reward), 1) << player;
        EXPECT_EQ(w.hud.Clicks(other), 0) << player;
    }
}

TEST(AutoPlay, RetriesFromTheFailPanel) {
    AutoPlayWorld w("hold");
    w.hud.Show("retry", true);
    w.hud.Frames(3);
    EXPECT_EQ(w.hud.Clicks("retry"), 1);
}

TEST(AutoPlay, FlowControlsComeBeforeTheRace) {
    AutoPlayWorld w("perfect");
    w.readable = true;
    w.race.stage = app::RaceStage::Lights;
    w.hud.Show("gear1", true);
    w.hud.Show("start", true);
    w.hud.Frames(3);
    EXPECT_EQ(w.hud.Clicks("start"), 1);
    EXPECT_EQ(w.hud.Clicks("gear1"), 0);
    // Hiding start removes the control that held the gear back, and the same race state now leads
    // to a press of gear 1.
    w.hud.Show("start", false);
    w.hud.Frames(3);
    EXPECT_EQ(w.hud.Clicks("gear1"), 1) << "gear 1 is engaged at the lights";
}

TEST(AutoPlay, ANewSceneMayBePressedAtOnce) {
    AutoPlayWorld w("perfect");
    w.hud.Show("start", true);
    w.hud.Frames(3);
    w.hud.Reload();  // the new scene's start button is shown
    // Counts are kept by name across the reload, so the expected 2 is one click in each scene.
    // Without the new scene the second press would have to wait out the repress time.
    w.hud.Frames(3);
    EXPECT_EQ(w.hud.Clicks("start"), 2);
}

// Both ends of the window belong to it: perfect shifts at 40.0 and 50.0, but not at 39.9 or 50.1.
// Early goes by the next gear's lowest speed, 30, and late needs a speed above 50. Hold takes gear
// 1 from gear 0 and then stays there, even at 200.
TEST(AutoPlay, ShiftsUpByEachPlayersRule) {
    struct Case {
        const char* player;
        int gear;
        float speed;
        const char* presses;  // nullptr: nothing
    };
    // Gear 1's window is [40, 50]; gear 2 accepts from 30; gear 3 is the top gear.
    const Case cases[] = {
        {"perfect", 1, 39.9f, nullptr}, {"perfect", 1, 40.0f, "gear2"}, {"perfect", 1, 50.0f, "gear2"},
        {"perfect", 1, 50.1f, nullptr}, {"early", 1, 29.9f, nullptr},   {"early", 1, 30.0f, "gear2"},
        {"late", 1, 50.0f, nullptr},    {"late", 1, 50.5f, "gear2"},    {"hold", 1, 45.0f, nullptr},
        {"hold", 1, 200.0f, nullptr},   {"perfect", 2, 85.0f, "gear3"}, {"perfect", 3, 125.0f, nullptr},
        {"early", 0, 60.0f, "gear1"},   {"hold", 0, 0.0f, "gear1"},
    };
    for (const Case& c : cases) {
        AutoPlayWorld w(c.player);
        // Every gear button is shown, so a press of the wrong gear would land and be counted.
        for (int gear = 0; gear <= 6; ++gear) w.hud.Show("gear" + std::to_string(gear), true);
        w.readable = true;
        w.race.stage = app::RaceStage::Strip;
        w.race.gear = c.gear;
        w.race.speed = c.speed;
        w.hud.Frames(3);
        int total = 0;
        for (int gear = 0; gear <= 6; ++gear) total += w.hud.Clicks("gear" + std::to_string(gear));
        const std::string where =
            std::string(c.player) + " in gear " + std::to_string(c.gear) + " at " + std::to_string(c.speed);
        // A total of one, together with one click on the expected gear, proves that no other gear
        // was pressed.
        EXPECT_EQ(total, c.presses ? 1 : 0) << where;
        if (c.presses) {
            EXPECT_EQ(w.hud.Clicks(c.presses), 1) << where;
        }
    }
}

TEST(AutoPlay, FiresNitroWhileChargesLastInThePerformStretch) {
    AutoPlayWorld w("perfect");
    w.hud.Show("nitro", true);
    w.readable = true;
    w.race.stage = app::RaceStage::Perform;
    w.race.nitroCharges = 0;
    w.hud.Frames(3);
    EXPECT_EQ(w.hud.Clicks("nitro"), 0);
    // Nothing here lowers nitroCharges after a click, so the view still says 2 when the single
    // click is counted.
    w.race.nitroCharges = 2;
    w.hud.Frames(3);
    EXPECT_EQ(w.hud.Clicks("nitro"), 1);
}

TEST(AutoPlay, PressesNothingItCannotSee) {
    AutoPlayWorld w("perfect");
    w.readable = true;
    w.race.stage = app::RaceStage::Lights;
    // The capture has to start before the frames. At the lights the player wants gear 1, but the
    // world hid every control, so neither a click nor a log line may come of it.
    eng::LogSink::StartCapture();
    w.hud.Frames(5);
    EXPECT_TRUE(eng::LogSink::TakeCapture().empty()) << "no tap at a control that is off screen";
    for (const std::string& control : CONTROLS) EXPECT_EQ(w.hud.Clicks(control), 0) << control;
}

}  // namespace
