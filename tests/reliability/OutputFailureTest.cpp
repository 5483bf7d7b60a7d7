// Outputs the run was asked for and could not write end it with status 5 and a message naming
// them; the settings are saved all the same.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SkipOrFail.h"
#include "platform/StoreTempFolder.h"
#include "reliability/ShiftlineRun.h"

namespace {

constexpr int NO_WINDOW = 1;
constexpr int OUTPUT_FAILED = 5;

struct OutputCase {
    const char* name;
    std::vector<std::string> args;
    bool stdoutFull;      // standard output is /dev/full
    bool draws;           // takes a screenshot: the offscreen GL driver
    const char* message;  // part of standard error
};

void PrintTo(const OutputCase& c, std::ostream* out) { *out << c.name; }

const OutputCase CASES[] = {
    {"ScreenshotToAFolderThatIsNotThere",
     {"--screenshot", "/nonexistent/folder/shot.png", "--screenshot-at", "0.1", "--max-seconds", "0.3"},
     false,
     true,
     "shiftline: --screenshot: "},
    {"ScreenshotPastTheEndOfTheRun",
     {"--screenshot", "shot.png", "--screenshot-at", "5", "--max-seconds", "1"},
     false,
     true,
     "shiftline: --screenshot: no frame was taken, since the run ended at 1 s of game time, before --screenshot-at 5"},
    {"TraceOnAFullDevice",
     {"--trace", "/dev/full", "--max-seconds", "0.5"},
     false,
     false,
     "shiftline: --trace: cannot write the trace to '/dev/full': No space left on device"},
    {"TraceToAFullStandardOutput",
     {"--trace", "-", "--max-seconds", "0.5"},
     true,
     false,
     "shiftline: --trace: cannot write the trace to standard output: No space left on device"},
    {"SummaryToAFullStandardOutput",
     {"--max-seconds", "0.5"},
     true,
     false,
     "shiftline: cannot write the summary to standard output"},
};

class OutputFailureTest : public testing::TestWithParam<OutputCase> {};

TEST_P(OutputFailureTest, EndsWithStatus5AndSaysWhichOutput) {
    const OutputCase& c = GetParam();
    StoreTempFolder folder;
    std::vector<std::string> args = {"--headless", "--quiet", "--data-dir", (folder.Path() / "data").string()};
    args.insert(args.end(), c.args.begin(), c.args.end());
    reliability::ExecOptions options;
    // The GL driver leaves memory behind at exit that is none of the game's.
    if (c.draws) options.env.push_back("ASAN_OPTIONS=detect_leaks=0");
    if (c.stdoutFull) options.stdoutFile = "/dev/full";
    const reliability::ShiftlineRun run = reliability::RunShiftline(args, folder.Path() / "err.txt", options);
    if (c.draws && run.status == NO_WINDOW) SKIP_OR_FAIL() << "no offscreen window here: " << run.err;
    EXPECT_EQ(run.status, OUTPUT_FAILED) << run.err;
    EXPECT_THAT(run.err, testing::HasSubstr(c.message));
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "data" / "settings.json")) << "the progress is saved anyway";
}

INSTANTIATE_TEST_SUITE_P(Program, OutputFailureTest, testing::ValuesIn(CASES),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
