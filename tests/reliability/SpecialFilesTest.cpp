// Files in the data folder that are not plain files, or far too big: the program never waits
// on them or reads them without end. A settings.json that is one is moved aside like any
// unreadable file; an analytics.jsonl that is one (or a link) is left alone and not written.
#include <sys/stat.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>

#include "platform/StoreTempFolder.h"
#include "reliability/SavedSettings.h"
#include "reliability/ShiftlineRun.h"

namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

// Ids for the analytics SDKs, so events are written whatever ids the build ships.
constexpr const char* WITH_IDS =
    R"({"texts":{"social_app_id":"a","social_client_token":"b","attribution_app_id":"c","attribution_dev_key":"d"}})";

// One row of the table below: how to prepare the folder, and what the run must then say and leave
// behind.
struct SpecialCase {
    const char* name;
    std::function<void(const StoreTempFolder&)> make;  // puts the special file in data/
    const char* message;                               // part of standard error
    bool settingsMovedAside;
};

// GoogleTest finds this through the type's namespace and shows the case's name in its messages
// instead of raw bytes.
void PrintTo(const SpecialCase& c, std::ostream* out) { *out << c.name; }

std::filesystem::path Data(const StoreTempFolder& folder) { return folder.Path() / "data"; }

// Returns void because ASSERT_EQ needs that; a failure leaves this helper but not the test that
// called it.
void Fifo(const StoreTempFolder& folder, const char* name) {
    std::filesystem::create_directories(Data(folder));
    ASSERT_EQ(::mkfifo((Data(folder) / name).c_str(), 0600), 0);
}

// A settings file that reads but is 5 MB: a wallet of many keys beside the level.
std::string HugeSettings() {
    // The quotes are escaped for two readers: the file holds \"Money\", which the outer JSON turns
    // into "Money" inside the wallet's text.
    std::string keys = "\\\"Money\\\"";
    std::string values = "350";
    // The keys alone reach 5,242,880 bytes, past the 4 MiB limit. Each pass adds one key and one
    // value, so the lists stay equally long, and naming a key after the growing length (k9 first)
    // keeps the names unique.
    while (keys.size() < (5 << 20)) {
        keys += ",\\\"k" + std::to_string(keys.size()) + "\\\"";
        values += ",1";
    }
    // The tail closes, in order, the values, the wallet, its text, "texts" and the whole file.
    return R"({"ints":{"Level":3},"texts":{"data_center":"{\"keys\":[)" + keys + R"(],\"values\":[)" + values +
           "]}\"}}";
}

// The order matters: a test below takes the analytics link as CASES[4], so a row added before it
// would shift that index.
const SpecialCase CASES[] = {
    {"SettingsAFifo", [](const StoreTempFolder& f) { Fifo(f, "settings.json"); },
     "is unreadable (it is a FIFO, not a regular file); moved aside to", true},
    {"SettingsALinkToADevice",
     [](const StoreTempFolder& f) {
         std::filesystem::create_directories(Data(f));
         // /dev/zero never reaches an end, so a program that tried to read it whole would not
         // finish.
         std::filesystem::create_symlink("/dev/zero", Data(f) / "settings.json");
     },
     "is unreadable (it is a device, not a regular file); moved aside to", true},
    {"SettingsOverFourMiB", [](const StoreTempFolder& f) { f.Write("data/settings.json", HugeSettings()); },
     "is unreadable (it is larger than 4 MiB); moved aside to", true},
    {"AnalyticsAFifo",
     [](const StoreTempFolder& f) {
         // The settings are a plain, readable file here, so only the analytics file is out of the
         // ordinary and nothing is moved aside.
         f.Write("data/settings.json", WITH_IDS);
         Fifo(f, "analytics.jsonl");
     },
     "analytics.jsonl (it is not a regular file); they are not recorded", false},
    {"AnalyticsALink",
     [](const StoreTempFolder& f) {
         f.Write("data/settings.json", WITH_IDS);
         // The target is a regular file outside data/, so the link itself is the only reason to
         // refuse it.
         f.Write("elsewhere.txt", "not the game's\n");
         std::filesystem::create_symlink(f.Path() / "elsewhere.txt", Data(f) / "analytics.jsonl");
     },
     "analytics.jsonl (it is a link, which is never followed); they are not recorded", false},
};

class SpecialFilesTest : public testing::TestWithParam<SpecialCase> {};

// Runs once for each row of CASES. A program stuck on the special file is killed after the time
// limit and fails the status check, so the test itself does not hang.
TEST_P(SpecialFilesTest, AreNeverWaitedOnNorReadWholeAndTheRunPlaysOn) {
    StoreTempFolder folder;
    GetParam().make(folder);
    const auto start = std::chrono::steady_clock::now();
    const reliability::ShiftlineRun run = reliability::RunShiftline(
        {"--headless", "--autoplay", "perfect", "--max-seconds", "1", "--data-dir", Data(folder).string()},
        folder.Path() / "err.txt", {}, 60s);
    ASSERT_EQ(run.status, 0) << "after "
                             << std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count()
                             << " s: " << run.err;
    EXPECT_THAT(run.err, HasSubstr(GetParam().message));
    ASSERT_TRUE(run.Summary());
    const reliability::SavedSettings saved = reliability::SavedSettings::Read(Data(folder));
    EXPECT_EQ(saved.problem, "") << "a fresh settings file is saved";
    // An exact count, so a second file moved aside fails as well.
    EXPECT_EQ(saved.movedAside.size(), GetParam().settingsMovedAside ? 1u : 0u);
}

// The case names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Program, SpecialFilesTest, testing::ValuesIn(CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// Compares the whole content, so a copy cut off at the size limit would fail.
TEST(SpecialFiles, ATooBigSettingsFileIsKeptAsideByteForByte) {
    StoreTempFolder folder;
    const std::string huge = HugeSettings();
    folder.Write("data/settings.json", huge);
    ASSERT_EQ(reliability::RunShiftline(
                  {"--headless", "--max-seconds", "0.2", "--quiet", "--data-dir", Data(folder).string()},
                  folder.Path() / "err.txt")
                  .status,
              0);
    // The folder is searched because the end of the new name, after "settings.json.bad-", is not
    // known beforehand.
    const std::vector<std::string> aside = reliability::SavedSettings::Read(Data(folder)).movedAside;
    // Must stop the test here, since aside[0] is read next.
    ASSERT_EQ(aside.size(), 1u);
    // Compared inside EXPECT_TRUE, so a failure does not print two texts of several megabytes.
    EXPECT_TRUE(folder.Read("data/" + aside[0]) == huge) << "the file moved aside changed";
}

// Checks both ends of the link: the target keeps its text, and the link is still a link. The
// second check matters because a link replaced by a plain file would leave the target unchanged
// too.
TEST(SpecialFiles, AnAnalyticsLinkIsNeverWrittenThrough) {
    StoreTempFolder folder;
    CASES[4].make(folder);
    ASSERT_EQ(reliability::RunShiftline({"--headless", "--autoplay", "perfect", "--max-seconds", "1", "--quiet",
                                         "--data-dir", Data(folder).string()},
                                        folder.Path() / "err.txt")
                  .status,
              0);
    EXPECT_EQ(folder.Read("elsewhere.txt"), "not the game's\n");
    EXPECT_TRUE(std::filesystem::is_symlink(Data(folder) / "analytics.jsonl"));
}

}  // namespace
