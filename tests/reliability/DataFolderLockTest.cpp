// One data folder, one copy of the game: a second copy started on a folder another one is
// playing on is turned away before it touches a file there (CrashSafetyTest races two copies
// for one folder under kills, and checks the money).
#include <signal.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <string>
#include <thread>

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
    // Waits at its start screen until it is asked to stop, writing nothing more once it is up.
    ChildProcess first =
        ChildProcess::Exec({SHIFTLINE_BINARY, "--headless", "--max-seconds", "100000", "--quiet", "--data-dir", data},
                           (folder.Path() / "first.txt").string());
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (!std::filesystem::exists(folder.Path() / "data/analytics.jsonl") &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(10ms);
    std::this_thread::sleep_for(500ms);
    ASSERT_EQ(first.Poll(), std::nullopt) << "the first copy did not start: " << folder.Read("first.txt");
    // What a save of the first copy leaves for a moment; a start of the second used to remove it.
    folder.Write("data/settings.json.tmp-Abc123", "{}");
    const std::map<std::string, std::string> before = Contents(folder, "data");

    const reliability::ShiftlineRun second = reliability::RunShiftline(
        {"--headless", "--autoplay", "double", "--races", "1", "--data-dir", data}, folder.Path() / "second.txt");
    EXPECT_EQ(second.status, BAD_COMMAND_LINE);
    EXPECT_THAT(second.err,
                testing::HasSubstr("shiftline: the data folder " + data + " is in use by another copy of the game"));
    EXPECT_FALSE(second.Summary()) << "the second copy does not play";
    EXPECT_EQ(Contents(folder, "data"), before) << "the second copy changed the first one's files";
    EXPECT_EQ(first.Poll(), std::nullopt) << "the first copy plays on";
    first.Signal(SIGTERM);
    EXPECT_EQ(first.WaitOrKill(60s), 0);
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
