#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/ShippedLevels.h"
#include "e2e/StripRace.h"
#include "flow/G.h"
#include "platform/store/SettingsStore.h"

// The race felt: the pulses the game sends through the phone's haptic bridge, in whole races
// through the real scenes. The desktop bridge answers the feedback constants as a phone does:
// LONG_PRESS 0 (light), VIRTUAL_KEY 1 (medium), KEYBOARD_TAP 3 (heavy).
namespace {

using e2e::StripRace;
using e2e::TracedEvent;

constexpr int LIGHT = 0;
constexpr int MEDIUM = 1;
constexpr int HEAVY = 3;
constexpr int NONE = -1;

// The pulses sent in the frame of `moment`, as their constants.
std::vector<int> PulsesAt(const StripRace& race, const TracedEvent& moment) {
    std::vector<int> pulses;
    for (const TracedEvent& haptic : race.Events("haptic"))
        if (haptic.t == moment.t) pulses.push_back(static_cast<int>(haptic.Number("level")));
    return pulses;
}

std::vector<int> Expect(int pulse) { return pulse == NONE ? std::vector<int>{} : std::vector<int>{pulse}; }

void RunToTheEnd(StripRace& race, const char* until) {
    ASSERT_TRUE(race.RunUntil([&] { return !race.Events(until).empty(); }, 60.0)) << until;
}

}  // namespace

TEST(FeltRace, ShiftsPerfectsAndTheLandingEachSendTheirPulseInTheirFrame) {
    StripRace race("perfect", ShippedLevelWithGears(6));
    RunToTheEnd(race, "result");
    int perfects = 0;
    for (const TracedEvent& shift : race.Events("shift")) {
        const bool perfect = shift.Text("rating") == "perfect";
        perfects += perfect;
        const int pulse = !shift.Flag("accepted") ? NONE : perfect ? MEDIUM : LIGHT;
        EXPECT_EQ(PulsesAt(race, shift), Expect(pulse))
            << "shift into gear " << shift.Number("gear") << " at " << shift.t;
    }
    EXPECT_EQ(perfects, 5);
    int landings = 0;
    for (const TracedEvent& marker : race.Events("marker"))
        if (marker.Text("tag") == "perform_path") {
            ++landings;
            EXPECT_EQ(PulsesAt(race, marker), Expect(HEAVY)) << "the landing";
        } else {
            EXPECT_EQ(PulsesAt(race, marker), Expect(NONE)) << marker.Text("tag");
        }
    EXPECT_EQ(landings, 1);
}

TEST(FeltRace, TheBlowUpSendsAHeavyPulse) {
    StripRace race("hold", 1);
    RunToTheEnd(race, "blowup");
    EXPECT_EQ(PulsesAt(race, race.Events("blowup").front()), Expect(HEAVY));
}

TEST(FeltRace, WithVibrationOffNoRaceSendsAPulse) {
    for (const char* player : {"perfect", "hold"}) {
        StripRace race(player, 1);
        race.Settings().SetInt(G::HAPTICS, 0);
        RunToTheEnd(race, "result");
        EXPECT_TRUE(race.Events("haptic").empty()) << player;
        EXPECT_FALSE(race.Events("shift").empty()) << player;
    }
}
