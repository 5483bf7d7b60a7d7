// What a run leaves on disk however it ends: a won race left by the program ending on the
// victory panel is saved as its NEXT press would, the reward and the next level always reach
// the disk in one write, the summary says what was saved even before the play scene loaded
// the wallet, and a stop request from the first moment on (SIGHUP too) ends the run with its
// save and summary.
#include <signal.h>

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>

#include "platform/StoreTempFolder.h"
#include "reliability/SavedSettings.h"
#include "reliability/ShiftlineRun.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using reliability::RunShiftline;
using reliability::ShiftlineRun;

constexpr double HALF_FRAME = 0.5 / 60.0;

std::vector<json> TraceOf(const std::filesystem::path& file) {
    std::vector<json> events;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) events.push_back(json::parse(line));
    return events;
}

// The presses of the perfect player's first race on seed 1, read back from a trace of it, as a
// script that wins that race the same way and then stays on the victory panel.
std::string WinningScript(const StoreTempFolder& folder) {
    const std::filesystem::path trace = folder.Path() / "perfect.jsonl";
    const ShiftlineRun run = RunShiftline({"--headless", "--autoplay", "perfect", "--races", "1", "--quiet",
                                           "--data-dir", (folder.Path() / "probe").string(), "--trace", trace.string()},
                                          folder.Path() / "probe.txt");
    EXPECT_EQ(run.status, 0) << run.err;
    std::ostringstream script;
    script.precision(9);
    for (const json& event : TraceOf(trace)) {
        const std::string kind = event["event"];
        // Half a frame early, so each press lands on the frame the player pressed on.
        const double at = event["t"].get<double>() - HALF_FRAME;
        if (kind == "phase" && event["phase"] == "Start") script << at << " start\n";
        if (kind == "shift") script << at << " gear" << event["gear"].get<int>() << "\n";
        if (kind == "nitro" && event["fired"] == true) script << at << " nitro\n";
        if (kind == "result") break;
    }
    return script.str();
}

class ProgressOnExitTest : public ::testing::Test {
protected:
    std::string Data() const { return (folder.Path() / "data").string(); }
    std::filesystem::path Err() const { return folder.Path() / "err.txt"; }
    std::vector<std::string> Won(std::vector<std::string> more) {
        folder.Write("win.txt", WinningScript(folder));
        std::vector<std::string> args = {"--headless", "--quiet",  "--data-dir",
                                         Data(),       "--script", (folder.Path() / "win.txt").string()};
        args.insert(args.end(), more.begin(), more.end());
        return args;
    }
    void ExpectWinSaved(const json& summary) const {
        EXPECT_EQ(summary["wins"], 1) << summary;
        EXPECT_EQ(summary["money"], 100) << summary;
        EXPECT_EQ(summary["level"], 2) << summary;
        const reliability::SavedSettings saved = reliability::SavedSettings::Read(Data());
        EXPECT_EQ(saved.money, 100);
        const json file = json::parse(reliability::SavedSettings::Text(Data()));
        EXPECT_EQ(file["ints"].value("Level", 0), 2);
    }

    StoreTempFolder folder;
};

TEST_F(ProgressOnExitTest, ARunEndingOnTheVictoryPanelSavesTheWinAsTheNextPressWould) {
    // The victory panel shows 35.3 s in; the run ends five seconds later without a press.
    const ShiftlineRun run = RunShiftline(Won({"--max-seconds", "40"}), Err());
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_TRUE(run.Summary());
    ExpectWinSaved(*run.Summary());
}

// The analytics log gets each event the moment it is sent, among them the level's completion
// as the victory panel opens.
bool VictoryShown(const std::filesystem::path& data) {
    std::ifstream log(data / "analytics.jsonl");
    for (std::string line; std::getline(log, line);)
        if (line.find("\"_level_complete\"") != std::string::npos) return true;
    return false;
}

TEST_F(ProgressOnExitTest, ATerminationOnTheVictoryPanelSavesTheWin) {
    reliability::ChildProcess program = reliability::StartShiftline(Won({"--max-seconds", "600"}), Err());
    const auto deadline = std::chrono::steady_clock::now() + 120s;
    while (!VictoryShown(Data()) && !program.Poll() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(20ms);
    program.Signal(SIGTERM);
    const std::optional<std::string> summary = program.ReadLine(120s);
    ASSERT_EQ(program.Wait(), 0) << folder.Read("err.txt");
    ASSERT_TRUE(summary);
    const json line = json::parse(*summary);
    EXPECT_LT(line["game_seconds"].get<double>(), 600.0) << "the run ended on the termination request";
    ExpectWinSaved(line);
}

// Every save of the settings file, as the trace shows it: Money and Level after each write.
std::vector<std::pair<int, int>> SavedStates(const std::vector<json>& trace) {
    std::map<std::string, json> values;
    std::vector<std::pair<int, int>> states;
    for (const json& event : trace) {
        if (event["event"] != "settings") continue;
        if (event.contains("key")) {
            values[event["key"]] = event.value("value", json());
        } else if (event.value("ok", false)) {
            const json wallet = values.count("data_center") ? json::parse(values["data_center"].get<std::string>())
                                                            : json{{"values", json::array({0})}};
            states.emplace_back(wallet["values"].empty() ? 0 : wallet["values"][0].get<int>(),
                                values.count("Level") ? values["Level"].get<int>() : 1);
        }
    }
    return states;
}

struct RewardCase {
    const char* player;
    int perLevel;   // what each level won pays in all
    int firstPart;  // what the first of its saves holds
};

void PrintTo(const RewardCase& c, std::ostream* out) { *out << c.player; }

class RewardWriteTest : public ProgressOnExitTest, public ::testing::WithParamInterface<RewardCase> {};

// A kill after any save never replays a level already paid for: in every write the level is
// already the next one when the reward is in.
TEST_P(RewardWriteTest, TheRewardAndTheNextLevelReachTheDiskInOneWrite) {
    const RewardCase& c = GetParam();
    const std::filesystem::path trace = folder.Path() / "trace.jsonl";
    const ShiftlineRun run = RunShiftline({"--headless", "--autoplay", c.player, "--races", "2", "--quiet",
                                           "--data-dir", Data(), "--trace", trace.string()},
                                          Err());
    ASSERT_EQ(run.status, 0) << run.err;
    int paid = 0;
    for (const auto& [money, level] : SavedStates(TraceOf(trace))) {
        const int levelsPaid = level - 1;
        EXPECT_LE(money, c.perLevel * levelsPaid) << "money " << money << " saved with level " << level;
        EXPECT_GE(money, c.perLevel * levelsPaid - (c.perLevel - c.firstPart))
            << "money " << money << " saved with level " << level;
        paid = money;
    }
    EXPECT_EQ(paid, 2 * c.perLevel);
}

INSTANTIATE_TEST_SUITE_P(Program, RewardWriteTest,
                         ::testing::Values(RewardCase{"perfect", 100, 100}, RewardCase{"double", 200, 100}),
                         [](const auto& info) { return std::string(info.param.player); });

constexpr const char* SAVED =
    R"({"ints":{"Level":4},"texts":{"data_center":"{\"keys\":[\"Money\"],\"values\":[350]}"}})";

TEST_F(ProgressOnExitTest, ARunEndingBeforeThePlaySceneReportsTheSavedMoneyAndLevel) {
    folder.Write("data/settings.json", SAVED);
    // One frame: the start scene only asks for the play scene.
    const ShiftlineRun run =
        RunShiftline({"--headless", "--quiet", "--data-dir", Data(), "--max-seconds", "0.01"}, Err());
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_TRUE(run.Summary());
    EXPECT_EQ((*run.Summary())["money"], 350);
    EXPECT_EQ((*run.Summary())["level"], 4);
}

// A parent that keeps the stop signals blocked when it starts the program, and asks it to stop
// at once: the request is acted on as soon as the program can take it, before the first frame.
TEST_F(ProgressOnExitTest, AStopRequestedBeforeTheGameStartedEndsItWithItsSummary) {
    folder.Write("data/settings.json", SAVED);
    reliability::ExecOptions options;
    options.stopSignalsBlocked = true;
    reliability::ChildProcess program = reliability::StartShiftline(
        {"--headless", "--quiet", "--data-dir", Data(), "--max-seconds", "600"}, Err(), options);
    program.Signal(SIGTERM);
    const std::optional<std::string> summary = program.ReadLine(120s);
    ASSERT_EQ(program.WaitOrKill(10s), 0) << folder.Read("err.txt");
    ASSERT_TRUE(summary);
    const json line = json::parse(*summary);
    EXPECT_EQ(line["game_seconds"], 0.0) << "stopped before its first frame";
    EXPECT_EQ(line["money"], 350);
    EXPECT_EQ(line["level"], 4);
}

TEST_F(ProgressOnExitTest, AHangUpEndsTheRunLikeATerminationRequest) {
    reliability::ChildProcess program =
        reliability::StartShiftline({"--headless", "--quiet", "--data-dir", Data(), "--max-seconds", "600"}, Err());
    // The settings are first saved as the play scene loads: the program is well under way.
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (!std::filesystem::exists(folder.Path() / "data/settings.json") &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(5ms);
    program.Signal(SIGHUP);
    const std::optional<std::string> summary = program.ReadLine(120s);
    ASSERT_EQ(program.Wait(), 0) << folder.Read("err.txt");
    ASSERT_TRUE(summary);
    EXPECT_LT(json::parse(*summary)["game_seconds"].get<double>(), 600.0);
    EXPECT_TRUE(reliability::SavedSettings::Read(Data()).present);
}

}  // namespace
