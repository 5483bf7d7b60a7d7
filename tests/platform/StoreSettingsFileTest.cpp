/*
 * Checks that reading the settings file accepts only a regular file of at most 4 MiB, and tells a
 * missing file from one that is there but can't be read. A parameterised fixture puts one odd
 * thing after another in the file's place and compares the exact problem text; a plain test covers
 * the cases that read.
 */
#include "platform/store/SettingsFile.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/StoreTempFolder.h"

namespace {

using eng::SettingsFile;
using Outcome = SettingsFile::Outcome;

// What stands where settings.json should be.
enum class Kind { Fifo, LinkToZero, LinkToNowhere, Folder, JustOverTheCap };

struct SpecialCase {
    const char* name;
    Kind kind;
    const char* problem;
};

// GoogleTest finds this by argument lookup and prints the case's name instead of its raw bytes.
void PrintTo(const SpecialCase& c, std::ostream* out) { *out << c.name; }

struct SpecialFileTest : testing::TestWithParam<SpecialCase> {
    std::filesystem::path Make() const {
        const std::filesystem::path file = folder.Path() / "settings.json";
        switch (GetParam().kind) {
            // Opening a FIFO for reading normally waits for a writer, and none ever comes here.
            case Kind::Fifo: ::mkfifo(file.c_str(), 0600); break;
            // /dev/zero never reaches an end, so a reader that goes on until end of file would not
            // return.
            case Kind::LinkToZero: std::filesystem::create_symlink("/dev/zero", file); break;
            case Kind::LinkToNowhere: std::filesystem::create_symlink(folder.Path() / "gone", file); break;
            case Kind::Folder: std::filesystem::create_directory(file); break;
            // 4 MiB and one byte of a valid settings object.
            case Kind::JustOverTheCap:
                // The text around the x's takes 18 bytes, 15 before and 3 after, so 17 fewer than
                // 4 MiB of them makes 4194305 bytes, one over the cap.
                folder.Write("settings.json", "{\"texts\":{\"a\":\"" + std::string((4 << 20) - 17, 'x') + "\"}}");
                break;
        }
        return file;
    }
    StoreTempFolder folder;
};

// Read at once, never waiting on a writer or reading without end.
TEST_P(SpecialFileTest, IsRefusedWithoutBlockingOrReadingItWhole) {
    const SettingsFile::Result read = SettingsFile::Read(Make());
    // This includes the link to nothing: the link itself exists, so it does not count as Missing
    // although the system reports no such file.
    EXPECT_EQ(read.outcome, Outcome::Unreadable);
    EXPECT_EQ(read.problem, GetParam().problem);
    EXPECT_EQ(read.text, "");
}

INSTANTIATE_TEST_SUITE_P(SettingsFile, SpecialFileTest,
                         testing::Values(SpecialCase{"Fifo", Kind::Fifo, "it is a FIFO, not a regular file"},
                                         SpecialCase{"LinkToADevice", Kind::LinkToZero,
                                                     "it is a device, not a regular file"},
                                         SpecialCase{"LinkToNothing", Kind::LinkToNowhere,
                                                     "it couldn't be opened: No such file or directory"},
                                         SpecialCase{"Folder", Kind::Folder, "it is a folder, not a regular file"},
                                         SpecialCase{"OverFourMiB", Kind::JustOverTheCap, "it is larger than 4 MiB"}),
                         [](const testing::TestParamInfo<SpecialCase>& info) { return std::string(info.param.name); });

TEST(SettingsFile, ReadsARegularFileUpToTheCapAndCallsNoFileMissing) {
    StoreTempFolder folder;
    EXPECT_EQ(SettingsFile::Read(folder.Path() / "settings.json").outcome, Outcome::Missing);
    // Exactly 4 MiB with its 18 bytes of framing: the cap itself is still allowed.
    const std::string text = "{\"texts\":{\"a\":\"" + std::string((4 << 20) - 18, 'x') + "\"}}";
    ASSERT_EQ(text.size(), size_t{4} << 20);
    folder.Write("settings.json", text);
    const SettingsFile::Result read = SettingsFile::Read(folder.Path() / "settings.json");
    EXPECT_EQ(read.outcome, Outcome::Read);
    EXPECT_EQ(read.text, text);
    // Links are followed; what counts is the kind of file at their end.
    std::filesystem::create_symlink(folder.Path() / "settings.json", folder.Path() / "link.json");
    EXPECT_EQ(SettingsFile::Read(folder.Path() / "link.json").text, text) << "a link to a regular file reads";
}

}  // namespace
