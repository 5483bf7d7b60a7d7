/*
 * Checks how a command line becomes either a set of options or a message with an exit code. Parse
 * builds an argv as the system would and hands it to the parser. The options are empty whenever
 * the program should not go on: with exit code 0 for help and version, and 2 for bad input. The
 * tests therefore look at the options first, and then at the code and the text.
 */
#include "app/CommandLine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/HelpText.h"
#include "platform/store/Resources.h"

namespace {

// Takes its own copy of args in order to put the program name in front. That has to happen before
// the pointers are gathered, because an insertion moves the strings that c_str points into. The
// pointers end with args when Parse returns.
app::ParseResult Parse(std::vector<std::string> args) {
    args.insert(args.begin(), "shiftline");
    std::vector<const char*> argv;
    for (const std::string& a : args) argv.push_back(a.c_str());
    return app::ParseCommandLine(static_cast<int>(argv.size()), argv.data());
}

// Some values sit on the edge of what is allowed: 4294967295 is the largest 32-bit seed, and a
// screenshot at 0 seconds is accepted. The window text 720x1280 is split into a width and a
// height.
TEST(CommandLine, ReadsEveryOption) {
    const app::ParseResult r =
        Parse({"--headless", "--autoplay",   "double", "--trace",         "-",    "--data-dir", "/tmp/d",  "--seed",
               "4294967295", "--races",      "3",      "--max-seconds",   "12.5", "--fps",      "30",      "--window",
               "720x1280",   "--screenshot", "s.png",  "--screenshot-at", "0",    "--dev",      "--quiet", "--record",
               "run.replay"});
    ASSERT_TRUE(r.options) << r.message;
    const app::Options& o = *r.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.autoplay, "double");
    EXPECT_EQ(o.trace, "-");
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.seed, 4294967295u);
    EXPECT_TRUE(o.seedGiven);
    EXPECT_EQ(o.races, 3);
    EXPECT_DOUBLE_EQ(o.maxSeconds, 12.5);
    EXPECT_EQ(o.fps, 30);
    EXPECT_EQ(o.windowWidth, 720);
    EXPECT_EQ(o.windowHeight, 1280);
    EXPECT_EQ(o.screenshot, "s.png");
    EXPECT_TRUE(o.dev);
    EXPECT_EQ(o.record, "run.replay");
    EXPECT_TRUE(o.quiet);
}

TEST(CommandLine, DefaultsWithoutOptions) {
    const app::ParseResult r = Parse({});
    ASSERT_TRUE(r.options);
    EXPECT_FALSE(r.options->headless);
    // Kept apart from the seed's value, so a seed that happens to equal the default can still be
    // told from none.
    EXPECT_FALSE(r.options->seedGiven);
    EXPECT_EQ(r.options->fps, 60);
    // Zero stands for no limit given. It cannot clash with a real value, because --races 0 and
    // --max-seconds 0 are both refused.
    EXPECT_EQ(r.options->races, 0);
    EXPECT_EQ(r.options->maxSeconds, 0.0);
}

TEST(CommandLine, HelpGoesOutWithStatusZeroAndTellsOfEveryOption) {
    const app::ParseResult r = Parse({"--help"});
    EXPECT_FALSE(r.options);
    EXPECT_EQ(r.exitCode, 0);
    // rfind with position 0 looks only at the start of the text, so a result of 0 means the
    // message begins with these words.
    EXPECT_EQ(r.message.rfind("Usage: shiftline [--headless]", 0), 0u) << r.message;
    EXPECT_THAT(r.message, testing::HasSubstr("\n       shiftline --version | --help\n"));
    // Each option has an entry of its own: the option on a line, what it does below.
    for (const char* option :
         {"--headless", "--autoplay perfect|early|late|hold|double", "--script FILE", "--trace FILE", "--data-dir DIR",
          "--assets DIR", "--seed N", "--races N", "--max-seconds S", "--fps N", "--window WxH",
          "--screenshot FILE --screenshot-at S", "--balance [--csv FILE]", "--dev", "--quiet", "--version", "--help"})
        EXPECT_THAT(r.message, testing::HasSubstr("\n  " + std::string(option) + "\n      ")) << option;
    EXPECT_THAT(r.message, testing::Not(testing::HasSubstr("`"))) << "the README's marks are left out";
}

// The expression has to match the whole message, so an extra or missing line fails. [^\n]* keeps a
// free part within its own line.
TEST(CommandLine, VersionTellsTheBuildTheLibrariesAndTheDataFolder) {
    const app::ParseResult r = Parse({"--version"});
    EXPECT_FALSE(r.options);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_THAT(r.message, testing::MatchesRegex("shiftline [0-9]+\\.[0-9]+\\.[0-9]+\n"
                                                 "build: desktop \\(Linux [a-z0-9_]+\\), [^\n]*(GCC|clang) [0-9.]+\n"
                                                 "libraries: SDL2 [0-9.]+, SDL2_mixer [0-9.]+, Bullet [0-9.]+, "
                                                 "glm [0-9.]+, nlohmann/json [0-9.]+, CLI11 [0-9.]+\n"
                                                 "data: [^\n]+\n"));
    // The folder is compared as plain text, since its path is known only at run time and could
    // hold characters with a meaning in an expression.
    EXPECT_THAT(r.message, testing::EndsWith("data: " + eng::Resources::Folder().string() + "\n"));
}

TEST(CommandLine, ABadCommandLineShowsTheUsageAndPointsToHelp) {
    const app::ParseResult r = Parse({"--bogus"});
    // The whole message is compared: the error, an empty line, the usage and the hint. UsageText
    // ends with a newline, so the hint gets a line to itself.
    EXPECT_EQ(r.message, "shiftline: The following argument was not expected: --bogus\n\n" + app::UsageText() +
                             "Run 'shiftline --help' for what each option does.\n");
    EXPECT_EQ(app::UsageText().rfind("Usage: shiftline", 0), 0u);
    EXPECT_THAT(app::UsageText(), testing::EndsWith("shiftline --version | --help\n"));
}

// The says text is only a part of the expected message, enough to show that the right check
// refused the input and which value it saw.
struct BadCase {
    std::vector<std::string> args;
    std::string says;
};

// Numbers are tried just past their limits: -1 and 4294967296 for the seed, 0 and 1001 for the
// frame rate. The texts nan and inf can be read as floating-point numbers, so they need a refusal
// of their own, as does 10x10, which has the right form but is not accepted. The last cases pair
// options that exclude each other or need a partner.
TEST(CommandLine, EveryBadInputStopsWithStatusTwoAndUsage) {
    const std::vector<BadCase> cases = {
        {{"--bogus"}, "--bogus"},
        {{"stray"}, "stray"},
        {{"--autoplay", "fast"}, "fast not in {perfect,early,late,hold,double}"},
        {{"--autoplay"}, "--autoplay"},
        {{"--script", "/no/such/script.txt"}, "File does not exist: /no/such/script.txt"},
        {{"--assets", "/no/such/assets"}, "Directory does not exist: /no/such/assets"},
        {{"--seed", "-1"}, "--seed: expected a whole number from 0 to 4294967295, got '-1'"},
        {{"--seed", "4294967296"}, "got '4294967296'"},
        {{"--races", "0"}, "--races: expected a whole number, 1 or more, got '0'"},
        {{"--races", "2.5"}, "got '2.5'"},
        {{"--max-seconds", "0"}, "--max-seconds: expected a number of seconds above 0, got '0'"},
        {{"--max-seconds", "nan"}, "got 'nan'"},
        {{"--max-seconds", "inf"}, "got 'inf'"},
        {{"--max-seconds", "soon"}, "got 'soon'"},
        {{"--fps", "0"}, "--fps: expected a whole number from 1 to 1000, got '0'"},
        {{"--fps", "1001"}, "got '1001'"},
        {{"--window", "540"}, "--window: expected WxH (for example 540x960), got '540'"},
        {{"--window", "10x10"}, "got '10x10'"},
        {{"--window", "540x960px"}, "got '540x960px'"},
        {{"--window", "x960"}, "got 'x960'"},
        {{"--screenshot", "a.png"}, "--screenshot requires --screenshot-at"},
        {{"--screenshot-at", "3"}, "--screenshot-at requires --screenshot"},
        {{"--screenshot", "a.png", "--screenshot-at", "-1"}, "expected a number of seconds, 0 or more, got '-1'"},
        {{"--csv", "t.csv"}, "--csv needs --balance"},
        {{"--replay", "r.json", "--autoplay", "late"}, "--autoplay excludes --replay"},
        {{"--replay", "r.json", "--seed", "3"}, "--seed excludes --replay"},
        {{"--replay", "r.json", "--fps", "30"}, "--fps excludes --replay"},
        {{"--replay", "r.json", "--data-dir", "d"}, "--data-dir excludes --replay"},
        {{"--replay", "r.json", "--record", "s.json"}, "--record excludes --replay"},
        {{"--balance", "--record", "s.json"}, "--balance excludes --record"},
    };
    for (const BadCase& c : cases) {
        const app::ParseResult r = Parse(c.args);
        // The first argument labels a failure, so every case needs at least one.
        EXPECT_FALSE(r.options) << c.args[0];
        EXPECT_EQ(r.exitCode, 2) << c.args[0];
        EXPECT_EQ(r.message.rfind("shiftline: ", 0), 0u) << r.message;
        EXPECT_NE(r.message.find(c.says), std::string::npos) << "wanted: " << c.says << "\ngot: " << r.message;
        EXPECT_NE(r.message.find("Usage: shiftline"), std::string::npos) << c.args[0];
    }
}

}  // namespace
