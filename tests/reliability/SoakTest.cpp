// Races one after another in one process, with every autoplay player: each reload must leave
// the same objects alive and hold no more heap than the last time it built the same car, and
// resident memory must not creep. The suite runs a few races of one level, so each is compared
// with the others; scripts/soak runs 500 through the levels in an optimised build with the same
// sanitizers (SHIFTLINE_SOAK_RACES sets the count, SHIFTLINE_SOAK_LOG prints every race).
#include <gtest/gtest.h>

#include <algorithm>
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
// Resident memory is compared from this race on, once the allocators have settled.
constexpr int SETTLED_RACE = 50;
constexpr double MAX_GROWTH = 0.05;
constexpr int BAD_COMMAND_LINE = 2;
// The heap a reload of a car holds is compared from the second race on, once the first has
// filled the caches and the allocators' pools: it may grow by the few records a race adds to
// the run's tallies (about 200 bytes), nowhere near what a lost object or picture would hold.
constexpr int WARM_UP_RACES = 1;
constexpr size_t MAX_HEAP_GROWTH_PER_RACE = 16 * 1024;

int Races() {
    const char* asked = std::getenv("SHIFTLINE_SOAK_RACES");
    return asked ? std::atoi(asked) : SUITE_RACES;
}

void Print(const reliability::SoakRace& race) {
    std::cout << "race " << race.number << " " << race.player << (race.won ? " won" : " lost") << " in "
              << race.gameSeconds << " s; car " << race.carId << ", " << race.liveObjects << " objects, "
              << race.residentKb << " KiB resident, " << race.heapBytes << " bytes allocated" << std::endl;
}

// The heap a reload of a car held the first time the car came back after the warm-up; every
// later reload of the car is held against it.
struct CarBaseline {
    int race = 0;
    size_t heapBytes = 0;
};

TEST(Soak, ReloadsLeaveTheSameObjectsAndMemoryDoesNotCreep) {
    const int races = Races();
    const bool log = std::getenv("SHIFTLINE_SOAK_LOG") != nullptr;
    StoreTempFolder folder;
    const StoreTempFolder outside;
    reliability::SoakRun run(folder.Path(), SEED);
    // A short run races one level over and over, so every race after the first has one to
    // compare with; a long one goes through the levels and meets every car many times.
    const bool shortRun = races < SETTLED_RACE;
    if (shortRun) run.HoldLevel(1);
    std::map<int, size_t> objectsByCar;
    std::map<int, CarBaseline> heapByCar;
    std::map<std::string, int> wins;
    int comparedObjects = 0, comparedHeaps = 0;
    long settledKb = 0;
    reliability::SoakRace race;
    for (int n = 1; n <= races; ++n) {
        const std::optional<reliability::SoakRace> next = run.NextRace(MAX_RACE_SECONDS);
        ASSERT_TRUE(next) << "race " << n << " did not end in " << MAX_RACE_SECONDS << " s of game time";
        race = *next;
        if (log || n == races || n % SETTLED_RACE == 0) Print(race);
        const auto [objects, firstOfCar] = objectsByCar.emplace(race.carId, race.liveObjects);
        comparedObjects += !firstOfCar;
        ASSERT_EQ(race.liveObjects, objects->second)
            << "race " << n << ": the reload of car " << race.carId << " left another number of objects than before";
        if (n > WARM_UP_RACES) {
            const auto [heap, firstAfterWarmUp] = heapByCar.emplace(race.carId, CarBaseline{n, race.heapBytes});
            comparedHeaps += !firstAfterWarmUp;
            const size_t allowed = heap->second.heapBytes + MAX_HEAP_GROWTH_PER_RACE * (n - heap->second.race);
            EXPECT_LE(race.heapBytes, allowed)
                << "race " << n << ": the reload of car " << race.carId << " holds "
                << race.heapBytes - heap->second.heapBytes << " bytes more than at race " << heap->second.race;
        }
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
    if (shortRun) {
        EXPECT_EQ(comparedObjects, races - 1) << "every race after the first met its car again";
        EXPECT_EQ(comparedHeaps, std::max(0, races - 1 - WARM_UP_RACES)) << "and, after the warm-up, its memory";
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
