#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "app/Balance.h"
#include "app/CommandLine.h"
#include "data/GameDataError.h"

// The design rules of the shipped game data, checked on whole headless races of every level:
// a bad edit of assets/game_data.json fails here.
namespace {

using app::BalanceLevel;
using app::BalanceRow;

constexpr double FASTEST_WIN_SECONDS = 15.0;  // green light to the victory panel
constexpr double SLOWEST_WIN_SECONDS = 45.0;
// The strip fits the car: from the shift into top gear to the ramp, no dead time and no rush.
constexpr double LEAST_TOP_GEAR_SECONDS = 2.0;
constexpr double MOST_TOP_GEAR_SECONDS = 4.0;
constexpr double JUMP1_KMH = 180.0;
constexpr int FAST_JUMP_FROM_GEARS = 6;  // cars of six gears reach the fast jump
constexpr size_t LEAST_LEVELS = 12;
constexpr int FIRST_GEARS = 3;
constexpr int LAST_GEARS = 6;

// Empty when the table cannot be read; the table test below then says why.
std::vector<BalanceLevel> ShippedLevels() {
    try {
        return app::ReadBalanceLevels(SHIFTLINE_SOURCE_ASSETS);
    } catch (const GameDataError&) {
        return {};
    }
}

BalanceRow Race(const BalanceLevel& level, const std::string& player) {
    app::Options options;
    options.assets = SHIFTLINE_SOURCE_ASSETS;
    const app::BalanceRaceOutcome race = app::RunBalanceRace(options, level, player);
    EXPECT_EQ(race.exitStatus, app::EXIT_NORMAL) << race.message;
    return race.row;
}

TEST(BalanceRules, TwelveLevelsOrMoreInOrderWithGearsRisingFromThreeToSix) {
    std::vector<BalanceLevel> levels;
    ASSERT_NO_THROW(levels = app::ReadBalanceLevels(SHIFTLINE_SOURCE_ASSETS));
    ASSERT_GE(levels.size(), LEAST_LEVELS);
    for (size_t i = 0; i < levels.size(); ++i)
        EXPECT_EQ(levels[i].id, static_cast<int>(i) + 1) << "levels are numbered 1, 2, 3 ...";
    for (size_t i = 1; i < levels.size(); ++i)
        EXPECT_GE(levels[i].gears, levels[i - 1].gears) << "level " << levels[i].id;
    EXPECT_EQ(levels.front().gears, FIRST_GEARS);
    EXPECT_EQ(levels.back().gears, LAST_GEARS);
}

struct LevelCase {
    BalanceLevel level;
    friend void PrintTo(const LevelCase& c, std::ostream* out) {
        *out << "level " << c.level.id << ", " << c.level.gears << " gears";
    }
};

std::vector<LevelCase> ShippedCases() {
    std::vector<LevelCase> cases;
    for (const BalanceLevel& level : ShippedLevels()) cases.push_back({level});
    return cases;
}

class LevelRules : public ::testing::TestWithParam<LevelCase> {};

TEST_P(LevelRules, PerfectWinsInTimeEarlyAndLateWinTooAndHoldingFirstGearBlowsTheEngine) {
    const BalanceLevel& level = GetParam().level;
    const BalanceRow perfect = Race(level, "perfect");
    EXPECT_TRUE(perfect.won);
    ASSERT_TRUE(perfect.raceSeconds);
    EXPECT_GE(*perfect.raceSeconds, FASTEST_WIN_SECONDS);
    EXPECT_LE(*perfect.raceSeconds, SLOWEST_WIN_SECONDS);
    EXPECT_EQ(perfect.perfect, level.gears - 1) << "every upshift in its window";
    ASSERT_TRUE(perfect.topGearSeconds) << "top gear before the ramp";
    EXPECT_GE(*perfect.topGearSeconds, LEAST_TOP_GEAR_SECONDS);
    EXPECT_LE(*perfect.topGearSeconds, MOST_TOP_GEAR_SECONDS);
    ASSERT_TRUE(perfect.rampKmh);
    if (level.gears >= FAST_JUMP_FROM_GEARS) {
        EXPECT_GE(*perfect.rampKmh, JUMP1_KMH);
        EXPECT_EQ(perfect.jumpPath, 1);
    }

    // Shifting as soon as the next gear takes the car lugs: still a win, slower off the ramp.
    const BalanceRow early = Race(level, "early");
    EXPECT_TRUE(early.won);
    EXPECT_EQ(early.perfect, 0);
    EXPECT_GT(early.good, 0);
    ASSERT_TRUE(early.rampKmh);
    EXPECT_LT(*early.rampKmh, *perfect.rampKmh);
    EXPECT_GE(early.jumpPath, 2);

    // Shifting just over each window: the engine never blows, the ramp is reached and won.
    const BalanceRow late = Race(level, "late");
    EXPECT_TRUE(late.won);
    EXPECT_FALSE(late.blowup);
    EXPECT_EQ(late.late, level.gears - 1);
    EXPECT_TRUE(late.rampKmh);

    // Never shifting up: no level is won without shifting.
    const BalanceRow hold = Race(level, "hold");
    EXPECT_TRUE(hold.blowup);
    EXPECT_FALSE(hold.won);
}

INSTANTIATE_TEST_SUITE_P(ShippedTable, LevelRules, ::testing::ValuesIn(ShippedCases()),
                         [](const ::testing::TestParamInfo<LevelCase>& info) {
                             return "level_" + std::to_string(info.param.level.id);
                         });

}  // namespace
