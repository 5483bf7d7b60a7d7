/*
 * Checks the two sources of a run's closing report: the JSON text a summary turns into, compared
 * character for character, and the race, win and loss counts gathered from hand-built trace
 * events, with no game running.
 */
#include "app/RunSummary.h"

#include <gtest/gtest.h>

#include "app/RunStats.h"

namespace {

TEST(RunSummary, IsOneJsonLineInTheDocumentedOrder) {
    app::RunSummary s;
    s.races = 3;
    s.wins = 2;
    s.losses = 1;
    s.money = 300;
    s.level = 3;
    // Seconds are rounded to three decimals without trailing zeros: 95.50000001 prints as 95.5 and
    // 1.23456 as 1.235, while a zero keeps one decimal as 0.0.
    s.gameSeconds = 95.50000001;
    s.wallSeconds = 1.23456;
    EXPECT_EQ(s.ToJson(),
              R"({"races":3,"wins":2,"losses":1,"money":300,"level":3,"game_seconds":95.5,"wall_seconds":1.235})");
    EXPECT_EQ(app::RunSummary{}.ToJson(),
              R"({"races":0,"wins":0,"losses":0,"money":0,"level":1,"game_seconds":0.0,"wall_seconds":0.0})");
}

eng::TraceFields Scene(const std::string& name) { return {{"name", eng::TraceText(name)}}; }
eng::TraceFields Result(bool won) { return {{"won", eng::TraceBool(won)}, {"level", eng::TraceInt(4)}}; }

TEST(RunStats, ARaceIsLeftByEachReloadOfThePlayScene) {
    app::RunStats stats;
    stats.OnEvent("scene", Scene("StartScene"));
    stats.OnEvent("scene", Scene("PlayScene"));
    EXPECT_EQ(stats.Races(), 0) << "the first load starts the first race";
    stats.OnEvent("result", Result(true));
    stats.OnEvent("scene", Scene("PlayScene"));
    stats.OnEvent("result", Result(false));
    stats.OnEvent("scene", Scene("PlayScene"));
    // Neither leaving for the shop nor a phase event that carries the play scene's name adds a
    // race.
    stats.OnEvent("scene", Scene("ShopScene"));
    stats.OnEvent("phase", Scene("PlayScene"));
    EXPECT_EQ(stats.Races(), 2);
    EXPECT_EQ(stats.Wins(), 1);
    EXPECT_EQ(stats.Losses(), 1);
}

TEST(RunStats, IgnoresResultsWithoutAVerdict) {
    app::RunStats stats;
    // An integer 1 is not taken as true: the verdict has to be a boolean.
    stats.OnEvent("result", {{"won", eng::TraceInt(1)}});
    stats.OnEvent("result", {{"level", eng::TraceInt(1)}});
    EXPECT_EQ(stats.Wins() + stats.Losses(), 0);
}

}  // namespace
