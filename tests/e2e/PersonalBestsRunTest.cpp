// Personal bests through the program: kept in the data folder from run to run, and a bad one
// left there by hand ignored and replaced.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "e2e/GameHarness.h"

namespace {

// Reads the file afresh on each call, so the result is what the last finished run or edit left on
// disk. A missing or malformed file makes parse throw, which fails the test.
nlohmann::json Settings(const e2e::GameHarness& game) {
    std::ifstream file(game.DataDir() / "settings.json");
    return nlohmann::json::parse(file);
}

// Level 1 again next run, with `edit` made to the saved settings.
template <class Edit>
void RaceLevelOneAgain(const e2e::GameHarness& game, Edit edit) {
    nlohmann::json settings = Settings(game);
    settings["ints"]["Level"] = 1;
    edit(settings);
    // The temporary stream closes at the end of this statement, so the whole file is on disk
    // before the next run starts.
    std::ofstream(game.DataDir() / "settings.json") << settings.dump();
}

nlohmann::json OnlyTimeslip(const e2e::GameRun& run) {
    const std::vector<nlohmann::json> slips = run.Events("timeslip");
    EXPECT_EQ(slips.size(), 1u);
    // EXPECT_EQ does not stop the test, so with no slip an empty object is returned and the
    // callers' value() calls fall back to their defaults.
    return slips.empty() ? nlohmann::json::object() : slips.front();
}

const std::vector<std::string> ONE_WIN = {"--autoplay", "perfect", "--races", "1", "--quiet"};

}  // namespace

TEST(PersonalBestsRun, TheFirstWinIsANewBestKeptForTheNextRunWhichMustBeatIt) {
    e2e::GameHarness game;
    const nlohmann::json first = OnlyTimeslip(game.Run(ONE_WIN));
    EXPECT_TRUE(first.value("new_best_race", false));
    EXPECT_TRUE(first.value("new_best_strip", false));
    // The slip gives seconds and the settings whole milliseconds. Rounding matters: a product of
    // 12344.9999 would be cut to 12344 by the cast alone.
    const int raceMs = static_cast<int>(std::lround(first.value("race", 0.0) * 1000.0));
    EXPECT_EQ(Settings(game)["ints"].value("best_race_ms_1", 0), raceMs);
    EXPECT_EQ(Settings(game)["ints"].value("best_strip_ms_1", 0),
              static_cast<int>(std::lround(first.value("strip", 0.0) * 1000.0)));

    RaceLevelOneAgain(game, [](nlohmann::json&) {});
    const nlohmann::json same = OnlyTimeslip(game.Run(ONE_WIN));
    // The defaults differ, 0.0 against -1.0, so a field absent from both slips cannot pass as a
    // tie.
    EXPECT_EQ(same.value("race", 0.0), first.value("race", -1.0)) << "the same seed races the same";
    EXPECT_FALSE(same.value("new_best_race", true)) << "a tie beats nothing";

    // With the stored best one millisecond slower, the same repeated race beats it by exactly one.
    RaceLevelOneAgain(game, [raceMs](nlohmann::json& s) { s["ints"]["best_race_ms_1"] = raceMs + 1; });
    EXPECT_TRUE(OnlyTimeslip(game.Run(ONE_WIN)).value("new_best_race", false)) << "a millisecond is enough";
    EXPECT_EQ(Settings(game)["ints"].value("best_race_ms_1", 0), raceMs);
}

TEST(PersonalBestsRun, ABestLeftBadInTheFileIsIgnoredAndReplaced) {
    e2e::GameHarness game;
    game.Run(ONE_WIN);
    RaceLevelOneAgain(game, [](nlohmann::json& s) {
        s["ints"].erase("best_race_ms_1");
        s["texts"]["best_race_ms_1"] = "a minute, maybe";
        // A number of the right type but impossible as a time: taken as a best, no race could ever
        // beat it.
        s["ints"]["best_strip_ms_1"] = -40;
    });
    const e2e::GameRun run = game.Run(ONE_WIN);
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    const nlohmann::json slip = OnlyTimeslip(run);
    EXPECT_TRUE(slip.value("new_best_race", false));
    EXPECT_TRUE(slip.value("new_best_strip", false));
    EXPECT_TRUE(run.Logged("'best_race_ms_1' holds no time of a race"));
    const nlohmann::json settings = Settings(game);
    EXPECT_EQ(settings["ints"].value("best_race_ms_1", 0),
              static_cast<int>(std::lround(slip.value("race", 0.0) * 1000.0)));
    EXPECT_FALSE(settings["texts"].contains("best_race_ms_1")) << "the text is replaced, not kept beside";
    EXPECT_GT(settings["ints"].value("best_strip_ms_1", 0), 0);
}
