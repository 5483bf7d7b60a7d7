// One data folder, one copy of the game: a second copy started on a folder another one is
// playing on is turned away before it touches a file there, and the one playing keeps every
// coin it earns.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <string>

#include "platform/StoreTempFolder.h"
#include "reliability/ChildProcess.h"
#include "reliability/SavedSettings.h"
#include "reliability/ShiftlineRun.h"

namespace {

using namespace std::chrono_literals;
using reliability::ChildProcess;

constexpr int BAD_COMMAND_LINE = 2;

// Every file of a folder with its bytes.
std::map<std::string, std::string> Contents(const StoreTempFolder& folder, const std::string& sub) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path() / sub))
        files[entry.path().filename().string()] = folder.Read(sub + "/" + entry.path().filename().string());
    return files;
}

TEST(DataFolderLock, ASecondCopyIsTurnedAwayWithoutTouchingTheFirstOnesFiles) {
    StoreTempFolder folder;
    const std::string data = (folder.Path() / "data").string();
    ChildProcess first = ChildProcess::Exec({SHIFTLINE_BINARY, "--headless", "--autoplay", "double", "--races", "2",
                                             "--quiet", "--data-dir", data, "--trace", "-"},
                                            (folder.Path() / "first.txt").string());
    ASSERT_TRUE(first.ReadLine(60s)) << "the first copy did not start";
    // What a save of the first copy leaves for a moment; a start of the second used to remove it.
    folder.Write("data/settings.json.tmp-Abc123", "{}");
    const std::map<std::string, std::string> before = Contents(folder, "data");

    const reliability::ShiftlineRun second = reliability::RunShiftline(
        {"--headless", "--autoplay", "double", "--races", "1", "--data-dir", data}, folder.Path() / "second.txt");
    EXPECT_EQ(second.status, BAD_COMMAND_LINE);
    EXPECT_THAT(second.err, testing::HasSubstr("shiftline: the data folder " + data +
                                               " is in use by another copy of the game"));
    EXPECT_FALSE(second.Summary()) << "the second copy does not play";
    EXPECT_EQ(Contents(folder, "data"), before) << "the second copy changed the first one's files";

    std::string last;
    while (std::optional<std::string> line = first.ReadLine(120s)) last = *line;
    ASSERT_EQ(first.Wait(), 0);
    const nlohmann::json summary = nlohmann::json::parse(last);
    EXPECT_EQ(summary["money"], 400) << "two double rewards";
    EXPECT_EQ(reliability::SavedSettings::Read(data).money, 400);
}

TEST(DataFolderLock, TheFolderIsFreeAgainOnceTheCopyHoldingItEnds) {
    StoreTempFolder folder;
    const std::string data = (folder.Path() / "data").string();
    for (const char* copy : {"first", "second"}) {
        const reliability::ShiftlineRun run = reliability::RunShiftline(
            {"--headless", "--max-seconds", "0.5", "--quiet", "--data-dir", data}, folder.Path() / "err.txt");
        EXPECT_EQ(run.status, 0) << copy << ": " << run.err;
    }
}

}  // namespace
