// A fresh install reports to both analytics services with the ids its build ships, the
// settings can still turn either off, and no id or key ever shows in a file the game writes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/StoreTempFolder.h"
#include "reliability/ShiftlineRun.h"

namespace {

using testing::ElementsAre;

// "sdk name" of every line of the analytics log.
std::vector<std::string> Events(const StoreTempFolder& folder) {
    // If the log does not exist the stream fails to open, the loop never runs and the list is
    // empty.
    std::vector<std::string> events;
    std::ifstream in(folder.Path() / "data" / "analytics.jsonl");
    for (std::string line; std::getline(in, line);) {
        // Each line is a JSON document of its own; one that does not parse throws and fails the
        // test.
        const nlohmann::json event = nlohmann::json::parse(line);
        events.push_back(event["sdk"].get<std::string>() + " " + event["name"].get<std::string>());
    }
    return events;
}

// A headless race driven by the perfect autoplayer, with the log, settings, trace and error text
// all kept under the test's folder.
reliability::ShiftlineRun OneRace(const StoreTempFolder& folder) {
    return reliability::RunShiftline(
        {"--headless", "--autoplay", "perfect", "--races", "1", "--data-dir", (folder.Path() / "data").string(),
         "--trace", (folder.Path() / "trace.jsonl").string()},
        folder.Path() / "err.txt");
}

TEST(AnalyticsIds, AFreshInstallReportsWithTheShippedIdsAndNeverShowsThem) {
    StoreTempFolder folder;
    const reliability::ShiftlineRun run = OneRace(folder);
    ASSERT_EQ(run.status, 0) << run.err;
    // The match is exact in order and number, so an extra or repeated event fails too.
    EXPECT_THAT(Events(folder), ElementsAre("social activate_app", "social fb_mobile_level_achieved",
                                            "attribution af_level_achieved", "attribution _level_complete"));
    const nlohmann::json shipped =
        nlohmann::json::parse(std::ifstream(std::filesystem::path(SHIFTLINE_SOURCE_ASSETS) / "analytics_ids.json"));
    // Everything the run wrote is joined into one text, so a single search per id covers the four
    // outputs.
    const std::string written =
        folder.Read("trace.jsonl") + run.err + folder.Read("data/analytics.jsonl") + folder.Read("data/settings.json");
    for (const auto& [key, id] : shipped["desktop"].items())
        EXPECT_EQ(written.find(id.get<std::string>()), std::string::npos) << key << " shows in what the game wrote";
}

TEST(AnalyticsIds, AnEmptyIdInTheSettingsKeepsThatServiceOff) {
    StoreTempFolder folder;
    // Has to be written before the run, which reads it at start. Only the attribution key is set,
    // so the social service keeps its shipped id.
    folder.Write("data/settings.json", R"({"texts":{"attribution_dev_key":""}})");
    const reliability::ShiftlineRun run = OneRace(folder);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_THAT(Events(folder), ElementsAre("social activate_app", "social fb_mobile_level_achieved"));
    // One race would send two attribution events, yet the remark may appear only once.
    EXPECT_EQ(run.Count("attribution SDK: no app id or dev key configured; events are not sent"), 1);
}

}  // namespace
