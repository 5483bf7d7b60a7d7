/*
 * Plays the whole program for a few seconds of game time, as its own binary or inside the test's
 * process, and judges it by exit status, error text, traced events and the summary. Both ways of
 * running share the expectations of a fresh start, so they can't drift apart. The bad-data tests
 * break one asset, run it both ways and want the same refusal from each. The last test follows
 * presses, scripted or from autoplay, to the phase they start.
 */
#include <gtest/gtest.h>

#include "e2e/GameHarness.h"

namespace {

std::vector<std::string> SceneNames(const e2e::GameRun& run) {
    std::vector<std::string> names;
    for (const auto& e : run.Events("scene")) names.push_back(e.value("name", ""));
    return names;
}

// A failed ASSERT leaves only this helper; the test that called it goes on with its own checks.
void ExpectFreshStart(const e2e::GameRun& run) {
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    const std::vector<std::string> scenes = SceneNames(run);
    ASSERT_GE(scenes.size(), 2u);
    EXPECT_EQ(scenes[0], "StartScene");
    EXPECT_EQ(scenes[1], "PlayScene");
    EXPECT_FALSE(run.Events("log").empty());
    EXPECT_FALSE(run.Events("settings").empty());
    ASSERT_TRUE(run.summary) << run.out;
    // Each fallback differs from the value expected, so a key absent from the summary fails here
    // and doesn't pass as zero.
    EXPECT_EQ(run.summary->value("races", -1), 0);
    EXPECT_EQ(run.summary->value("level", -1), 1);
    EXPECT_EQ(run.summary->value("game_seconds", -1.0), 5.0);
}

TEST(Program, AFreshStartTracesScenesLogAndSettingsThenTheSummary) {
    e2e::GameHarness game;
    const e2e::GameRun run = game.RunBinary({"--max-seconds", "5", "--trace", "-"});
    ExpectFreshStart(run);
    // The raw text is searched because a parsed JSON object would not show the order of the keys.
    EXPECT_NE(run.out.rfind("\n{\"races\":0,\"wins\":0,\"losses\":0,\"money\":0,\"level\":1,\"game_seconds\":5.0,"),
              std::string::npos)
        << "the summary, in its order, is the last line";
    EXPECT_EQ(run.trace.back().value("event", ""), "settings") << "the settings are saved at the end";
    EXPECT_EQ(run.trace.back().value("flush", false), true);
}

TEST(Program, RunsTheSameInThisProcess) {
    e2e::GameHarness game;
    ExpectFreshStart(game.Run({"--max-seconds", "5"}));
}

TEST(Program, BadGameDataStopsWithStatusThreeNamingFileKeyAndProblem) {
    e2e::GameHarness game;
    // The file is well-formed JSON, so the refusal has to come from reading the key and not from
    // parsing.
    const std::string assets = game.AssetsWithGameData(R"({"levels": "many"})");
    // Both runs are over, the binary's first, before the body checks either.
    for (const e2e::GameRun& run : {game.RunBinary({"--assets", assets, "--max-seconds", "5", "--quiet"}),
                                    game.Run({"--assets", assets, "--max-seconds", "5", "--quiet"})}) {
        EXPECT_EQ(run.exitStatus, 3) << run.err;
        EXPECT_NE(run.err.find("shiftline: bad game data: " + assets + "/game_data.json: levels: "), std::string::npos)
            << run.err;
        EXPECT_FALSE(run.summary) << run.out;
    }
}

TEST(Program, BadSceneDataStopsWithStatusThreeNamingFileKeyAndProblem) {
    e2e::GameHarness game;
    const std::string assets = game.AssetsWith("scenes/stunts.json", R"({"materials": {}})");
    for (const e2e::GameRun& run : {game.RunBinary({"--assets", assets, "--max-seconds", "5", "--quiet"}),
                                    game.Run({"--assets", assets, "--max-seconds", "5", "--quiet"})}) {
        EXPECT_EQ(run.exitStatus, 3) << run.err;
        EXPECT_NE(run.err.find("shiftline: bad game data: " + assets +
                               "/scenes/stunts.json: materials: expected array of objects, found object"),
                  std::string::npos)
            << run.err;
        EXPECT_FALSE(run.summary) << run.out;
    }
}

std::vector<double> PhaseTimes(const e2e::GameRun& run, const std::string& phase) {
    std::vector<double> times;
    // An event without a time gives -1.0, which then fails the range checks below.
    for (const auto& e : run.Events("phase"))
        if (e.value("phase", "") == phase) times.push_back(e.value("t", -1.0));
    return times;
}

TEST(Program, ScriptedAndAutoplayPressesReachTheGameThroughItsButtons) {
    e2e::GameHarness game;
    // A script line is a time in seconds and the name of a control.
    game.Folder().Write("start.txt", "# press start after a second\n1.0 start\n");
    const e2e::GameRun scripted =
        game.Run({"--script", (game.Folder().Path() / "start.txt").string(), "--max-seconds", "2"});
    ASSERT_EQ(scripted.exitStatus, 0) << scripted.err;
    const std::vector<double> started = PhaseTimes(scripted, "Start");
    ASSERT_EQ(started.size(), 1u);
    EXPECT_GT(started[0], 1.0) << "the press lands at 1 s, the button clicks on its release";
    EXPECT_LT(started[0], 1.05);

    const e2e::GameRun autoplay = game.Run({"--autoplay", "perfect", "--max-seconds", "2"});
    ASSERT_EQ(autoplay.exitStatus, 0) << autoplay.err;
    EXPECT_EQ(PhaseTimes(autoplay, "Start").size(), 1u);
}

}  // namespace
