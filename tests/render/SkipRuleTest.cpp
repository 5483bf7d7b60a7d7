#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

// A pixel test that cannot get an OpenGL ES 3.0 driver must never read as passed: it reports a
// skip (and the program the exit status ctest takes for one), and where every test must run
// (SHIFTLINE_SKIP_IS_FAILURE=1, as CI sets) it fails. This program runs one of its own pixel
// tests again with a video driver that does not exist.
namespace {

struct Ran {
    int status = -1;
    std::string output;
};

Ran RunScreenshotTestWithoutADriver(const std::string& skipIsFailure) {
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    const std::string command =
        "env -u GTEST_TOTAL_SHARDS -u GTEST_SHARD_INDEX SDL_VIDEODRIVER=no_such_driver "
        "SHIFTLINE_SKIP_IS_FAILURE=" +
        skipIsFailure + " '" + self + "' --gtest_filter='HeadlessScreenshot.*' 2>&1";
    Ran ran;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return ran;
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) ran.output.append(buffer, n);
    const int status = ::pclose(pipe);
    ran.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return ran;
}

bool Says(const Ran& ran, const std::string& text) { return ran.output.find(text) != std::string::npos; }

TEST(SkipRule, WithoutADriverAPixelTestIsSkippedNeverPassed) {
    const Ran ran = RunScreenshotTestWithoutADriver("");
    // The exit status ctest reads as a skip.
    EXPECT_EQ(ran.status, 77) << ran.output;
    EXPECT_TRUE(Says(ran, "[  SKIPPED ] 1 test")) << ran.output;
    EXPECT_FALSE(Says(ran, "[  PASSED  ] 1 test")) << ran.output;
}

TEST(SkipRule, WhereEveryTestMustRunAPixelTestWithoutADriverFails) {
    const Ran ran = RunScreenshotTestWithoutADriver("1");
    EXPECT_NE(ran.status, 0) << ran.output;
    EXPECT_TRUE(Says(ran, "[  FAILED  ] 1 test")) << ran.output;
    EXPECT_TRUE(Says(ran, "cannot run here, and every test must")) << ran.output;
    EXPECT_FALSE(Says(ran, "[  SKIPPED ]")) << ran.output;
}

}  // namespace
