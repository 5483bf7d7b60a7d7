// Game data that passes the checks but sends the car's speed past any number (an acceleration
// of 1e30): the race is lost, said once, and no number that is not finite spreads into what the
// game reports.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/StoreTempFolder.h"
#include "reliability/ShiftlineRun.h"

namespace {

constexpr const char* REPORT = "the car's speed is no longer a finite number; the race is lost";

TEST(RaceGuard, ASpeedPastAnyNumberLosesTheRaceOnce) {
    StoreTempFolder folder;
    std::filesystem::copy(SHIFTLINE_SOURCE_ASSETS, folder.Path() / "assets", std::filesystem::copy_options::recursive);
    nlohmann::json table = nlohmann::json::parse(folder.Read("assets/game_data.json"));
    for (nlohmann::json& band : table["carRankDatas"]) band["acceleration"] = {1e30, 1e30, 1e30, 1e30};
    folder.Write("assets/game_data.json", table.dump());
    const std::filesystem::path trace = folder.Path() / "trace.jsonl";
    const reliability::ShiftlineRun run =
        reliability::RunShiftline({"--headless", "--autoplay", "perfect", "--races", "1", "--max-seconds", "60",
                                   "--quiet", "--assets", (folder.Path() / "assets").string(), "--data-dir",
                                   (folder.Path() / "data").string(), "--trace", trace.string()},
                                  folder.Path() / "err.txt");
    ASSERT_EQ(run.status, 0) << run.err;
    int reports = 0;
    int losses = 0;
    std::ifstream in(trace);
    for (std::string line; std::getline(in, line);) {
        EXPECT_EQ(line.find("null"), std::string::npos) << "a number that is not finite reached the trace: " << line;
        const nlohmann::json event = nlohmann::json::parse(line);
        reports += event["event"] == "log" && event["text"].get<std::string>().find(REPORT) != std::string::npos;
        losses += event["event"] == "result" && event["won"] == false;
    }
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(losses, 1);
    ASSERT_TRUE(run.Summary());
    EXPECT_EQ((*run.Summary())["losses"], 1);
}

}  // namespace
