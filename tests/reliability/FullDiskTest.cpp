// Progress that could not be saved is never passed off as saved: on a full or read-only disk
// the run warns once (even with --quiet), keeps trying at every save, says "saved":false in its
// summary and ends with status 4; once the disk takes writes again the next save goes through.
// The analytics log keeps whole lines through it all.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "SkipOrFail.h"
#include "platform/StoreTempFolder.h"
#include "reliability/SavedSettings.h"
#include "reliability/ShiftlineRun.h"
#include "reliability/SmallDisk.h"

namespace {

using namespace std::chrono_literals;
using reliability::ExecOptions;
using reliability::RunShiftline;
using reliability::ShiftlineRun;
using reliability::SmallDisk;
using testing::HasSubstr;

constexpr int NOT_SAVED = 4;
constexpr const char* WARNING = "Settings couldn't be saved to ";
// Room for the program's files and their temporary copies; the tests fill it up themselves.
constexpr size_t DISK_BYTES = 1 << 20;

std::vector<std::string> Args(const std::filesystem::path& data, const std::string& player, int races,
                              bool quiet = true) {
    std::vector<std::string> args = {"--headless",          "--autoplay", player,       "--races",
                                     std::to_string(races), "--data-dir", data.string()};
    if (quiet) args.push_back("--quiet");
    return args;
}

void ExpectNotSaved(const ShiftlineRun& run, int money) {
    EXPECT_EQ(run.status, NOT_SAVED) << run.err;
    const std::optional<nlohmann::json> summary = run.Summary();
    ASSERT_TRUE(summary) << "a run that could not save still says what it did";
    EXPECT_EQ((*summary)["money"], money);
    EXPECT_EQ(summary->value("saved", true), false);
    EXPECT_EQ(run.Count(WARNING), 1) << "one warning, even with --quiet:\n" << run.err;
}

// Every write past the limit fails as on a full disk; no root needed. The settings file of
// this data folder is bigger than the limit, so no save of it can go through.
TEST(FullDisk, ARunWhoseSavesAllFailEndsWithStatus4AndSaysSo) {
    StoreTempFolder folder;
    folder.Write("data/settings.json",
                 R"({"ints":{"Level":2},"texts":{"data_center":"{\"keys\":[\"Money\"],\"values\":[100]}"}})");
    ExecOptions options;
    options.fileSizeLimit = 16;
    options.errorsOnOutput = true;
    const ShiftlineRun run =
        RunShiftline(Args(folder.Path() / "data", "perfect", 2), folder.Path() / "err.txt", options);
    ExpectNotSaved(run, 300);
    EXPECT_THAT(run.out, testing::Contains(HasSubstr("File too large")));
    const reliability::SavedSettings saved = reliability::SavedSettings::Read(folder.Path() / "data");
    EXPECT_EQ(saved.money, 100) << "the file holds what was saved before";
    EXPECT_TRUE(saved.temporaries.empty()) << "failed saves leave no temporary copy";
}

TEST(FullDisk, ARunOnAFullDiskEndsWithStatus4AndKeepsTheFileItCouldNotReplace) {
    SmallDisk disk(DISK_BYTES);
    if (!disk.Problem().empty()) SKIP_OR_FAIL() << disk.Problem();
    StoreTempFolder folder;
    const std::filesystem::path data = disk.Path() / "data";
    ASSERT_EQ(RunShiftline(Args(data, "perfect", 1), folder.Path() / "err.txt").status, 0);
    const std::string before = reliability::SavedSettings::Text(data);
    ASSERT_TRUE(disk.Fill());
    const ShiftlineRun run = RunShiftline(Args(data, "double", 2), folder.Path() / "err.txt");
    ExpectNotSaved(run, 500);
    EXPECT_THAT(run.err, HasSubstr("No space left on device"));
    EXPECT_EQ(reliability::SavedSettings::Text(data), before) << "the last good file is left as it was";
}

TEST(FullDisk, ARunOnAReadOnlyDiskEndsWithStatus4) {
    SmallDisk disk(DISK_BYTES);
    if (!disk.Problem().empty()) SKIP_OR_FAIL() << disk.Problem();
    StoreTempFolder folder;
    const std::filesystem::path data = disk.Path() / "data";
    ASSERT_EQ(RunShiftline(Args(data, "perfect", 1), folder.Path() / "err.txt").status, 0);
    if (!disk.MakeReadOnly()) SKIP_OR_FAIL() << disk.Problem();
    const ShiftlineRun run = RunShiftline(Args(data, "perfect", 1), folder.Path() / "err.txt");
    ExpectNotSaved(run, 200);
    EXPECT_THAT(run.err, HasSubstr("Read-only file system"));
    EXPECT_EQ(reliability::SavedSettings::Read(data).money, 100);
}

// The disk is full when the run starts and freed as soon as the run has warned of its first
// failed save: the saves after that go through, so the run ends normally with every coin on disk.
TEST(FullDisk, SavesGoThroughAgainOnceTheDiskHasRoom) {
    SmallDisk disk(DISK_BYTES);
    if (!disk.Problem().empty()) SKIP_OR_FAIL() << disk.Problem();
    StoreTempFolder folder;
    const std::filesystem::path data = disk.Path() / "data";
    ASSERT_EQ(RunShiftline(Args(data, "perfect", 1), folder.Path() / "err.txt").status, 0);
    ASSERT_TRUE(disk.Fill());
    reliability::ChildProcess program = reliability::StartShiftline(Args(data, "double", 2), folder.Path() / "err.txt");
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (folder.Read("err.txt").find(WARNING) == std::string::npos && !program.Poll() &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(5ms);
    disk.Free();
    const std::optional<std::string> summary = program.ReadLine(120s);
    ASSERT_EQ(program.Wait(), 0) << folder.Read("err.txt");
    ASSERT_TRUE(summary);
    EXPECT_EQ(nlohmann::json::parse(*summary).value("saved", true), true);
    EXPECT_EQ(reliability::SavedSettings::Read(data).money, 500);
    const std::string err = folder.Read("err.txt");
    EXPECT_THAT(err, HasSubstr(WARNING));
    EXPECT_THAT(err, HasSubstr("settings.json again")) << "shown like the warning, even with --quiet";
}

// Every line of the analytics log reads as JSON: `file` from its start.
std::vector<std::string> BadLines(const std::filesystem::path& file) {
    std::vector<std::string> bad;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
        if (nlohmann::json::parse(line, nullptr, false).is_discarded()) bad.push_back(line);
    return bad;
}

// Lines of the log that read, `size` bytes in all (at least 20).
std::string LogPadding(size_t size) {
    constexpr size_t FRAME = 11;  // {"pad":""} and its newline
    std::string text;
    while (size - text.size() >= 2 * 100) text += "{\"pad\":\"" + std::string(100 - FRAME, 'x') + "\"}\n";
    return text + "{\"pad\":\"" + std::string(size - text.size() - FRAME, 'x') + "\"}\n";
}

// A disk that fills up under the analytics log: the event that only partly fits leaves no part
// of itself, and once there is room the next one starts on a line of its own.
TEST(FullDisk, TheAnalyticsLogKeepsWholeLinesThroughAFullDisk) {
    SmallDisk disk(DISK_BYTES);
    if (!disk.Problem().empty()) SKIP_OR_FAIL() << disk.Problem();
    StoreTempFolder folder;
    const std::filesystem::path data = disk.Path() / "data";
    std::filesystem::create_directories(data);
    // The file ends 20 bytes short of its second page, so the next line fits only in part.
    const std::string padding = LogPadding(2 * 4096 - 20);
    std::ofstream(data / "analytics.jsonl", std::ios::binary) << padding;
    ASSERT_TRUE(disk.Fill());
    const ShiftlineRun full = RunShiftline(Args(data, "perfect", 1, false), folder.Path() / "err.txt");
    EXPECT_EQ(full.Count("analytics: cannot write attribution events"), 1) << full.err;
    EXPECT_EQ(full.Count("analytics: cannot write social events"), 1) << full.err;
    EXPECT_EQ(reliability::SavedSettings::Text(data).size(), 0u) << "nothing could be saved";
    std::ifstream log(data / "analytics.jsonl", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(log), {}), padding) << "no part of a line is left";
    disk.Free();
    ASSERT_EQ(RunShiftline(Args(data, "perfect", 1), folder.Path() / "err.txt").status, 0);
    EXPECT_EQ(BadLines(data / "analytics.jsonl"), std::vector<std::string>{});
}

// A log a crash (or an older game on a full disk) left ending in part of a line: the next
// event starts on a line of its own, so only that part does not read.
TEST(FullDisk, ALogEndingInPartOfALineGetsANewlineBeforeTheNextEvent) {
    StoreTempFolder folder;
    // Ids of its own, so the events are written whatever ids the build ships.
    folder.Write(
        "data/settings.json",
        R"({"texts":{"social_app_id":"a","social_client_token":"b","attribution_app_id":"c","attribution_dev_key":"d"}})");
    const std::string cut = "{\"t\":1.5,\"frame\":90,\"sdk\":\"attribution\",\"na";
    folder.Write("data/analytics.jsonl", cut);
    ASSERT_EQ(RunShiftline(Args(folder.Path() / "data", "perfect", 1), folder.Path() / "err.txt").status, 0);
    EXPECT_EQ(BadLines(folder.Path() / "data" / "analytics.jsonl"), std::vector<std::string>{cut});
    std::ifstream log(folder.Path() / "data" / "analytics.jsonl");
    int lines = 0;
    for (std::string line; std::getline(log, line);) ++lines;
    EXPECT_EQ(lines, 5) << "the cut line and the race's four events";
}

}  // namespace
