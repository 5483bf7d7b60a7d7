// Races one after another in one process, with every autoplay player: each reload must leave
// the same objects alive as the last time it built the same car, and memory must not creep.
// The suite runs a few races; scripts/soak runs 500 in an optimised build with the same
// sanitizers (SHIFTLINE_SOAK_RACES sets the count, SHIFTLINE_SOAK_LOG prints every race).
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <map>
#include <string>

#include "platform/StoreTempFolder.h"
#include "reliability/ShiftlineRun.h"
#include "reliability/SoakRun.h"

namespace {

constexpr int SUITE_RACES = 5;
constexpr uint32_t SEED = 1234;
constexpr double MAX_RACE_SECONDS = 180.0;  // game seconds: a race takes about 35
// Memory is compared from this race on, once the allocators have settled.
constexpr int SETTLED_RACE = 50;
constexpr double MAX_GROWTH = 0.05;
constexpr int BAD_COMMAND_LINE = 2;

int Races() {
    const char* asked = std::getenv("SHIFTLINE_SOAK_RACES");
    return asked ? std::atoi(asked) : SUITE_RACES;
}

void Print(const reliability::SoakRace& race) {
    std::cout << "race " << race.number << " " << race.player << (race.won ? " won" : " lost") << " in "
              << race.gameSeconds << " s; car " << race.carId << ", " << race.liveObjects << " objects, "
              << race.residentKb << " KiB resident" << std::endl;
}

TEST(Soak, ReloadsLeaveTheSameObjectsAndMemoryDoesNotCreep) {
    const int races = Races();
    const bool log = std::getenv("SHIFTLINE_SOAK_LOG") != nullptr;
    StoreTempFolder folder;
    const StoreTempFolder outside;
    reliability::SoakRun run(folder.Path(), SEED);
    std::map<int, size_t> objectsByCar;
    std::map<std::string, int> wins;
    long settledKb = 0;
    reliability::SoakRace race;
    for (int n = 1; n <= races; ++n) {
        const std::optional<reliability::SoakRace> next = run.NextRace(MAX_RACE_SECONDS);
        ASSERT_TRUE(next) << "race " << n << " did not end in " << MAX_RACE_SECONDS << " s of game time";
        race = *next;
        if (log || n == races || n % SETTLED_RACE == 0) Print(race);
        const auto [known, first] = objectsByCar.emplace(race.carId, race.liveObjects);
        ASSERT_EQ(race.liveObjects, known->second)
            << "race " << n << ": the reload of car " << race.carId << " left another number of objects than before";
        wins[race.player] += race.won;
        if (n == SETTLED_RACE) settledKb = race.residentKb;
        if (n == 1) {
            // The program on the soak's folder, while the soak holds it: turned away.
            const reliability::ShiftlineRun intruder = reliability::RunShiftline(
                {"--headless", "--max-seconds", "1", "--quiet", "--data-dir", folder.Path().string()},
                outside.Path() / "intruder.txt");
            EXPECT_EQ(intruder.status, BAD_COMMAND_LINE) << intruder.err;
        }
    }
    if (settledKb > 0) {
        EXPECT_LE(race.residentKb, settledKb * (1.0 + MAX_GROWTH))
            << "resident memory grew from " << settledKb << " KiB at race " << SETTLED_RACE << " to " << race.residentKb
            << " KiB at race " << races;
    }
    if (races >= SUITE_RACES) {
        EXPECT_GT(wins["perfect"], 0) << "shifting in the window wins";
        EXPECT_GT(wins["double"], 0) << "shifting in the window wins";
        EXPECT_EQ(wins["hold"], 0) << "holding first gear blows the engine";
    }
}

}  // namespace
