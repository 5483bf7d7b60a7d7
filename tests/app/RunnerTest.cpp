/*
 * Runs the whole program inside the test process and judges it by what a command line user sees:
 * the exit status, the two output streams and the files left in a temporary folder. Runs refused
 * before the first frame must give status 2, a message on the error stream and no output, while
 * finished runs give status 0.
 */
#include "app/Runner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <utility>

#include "app/ProgramRun.h"
#include "platform/StoreTempFolder.h"

namespace {

// The shared options go in front of the case's own, and the caller's list is left as it was
// because args is a copy.
ProgramRun RunShiftline(const StoreTempFolder& folder, std::vector<std::string> args) {
    args.insert(args.begin(), {"--headless", "--quiet", "--data-dir", (folder.Path() / "data").string()});
    return RunProgramWith(std::move(args));
}

TEST(Runner, ProblemsBeforeTheFirstFrameStopWithStatusTwo) {
    StoreTempFolder folder;
    folder.Write("bad.txt", "0.5 start\n1.0 tap 10\n");
    struct Case {
        std::vector<std::string> args;
        std::string says;
    };
    // The --balance case needs no second option: it clashes with the --data-dir that RunShiftline
    // adds.
    const std::vector<Case> cases = {
        {{"--trace", (folder.Path() / "no/such/dir/t.jsonl").string()}, "shiftline: --trace: cannot open trace file"},
        {{"--script", (folder.Path() / "bad.txt").string()},
         "shiftline: --script: " + (folder.Path() / "bad.txt").string() +
             ": line 2: a tap needs two canvas coordinates"},
        {{"--balance"}, "shiftline: --data-dir excludes --balance"},
        {{"--races", "0"}, "shiftline: --races: expected a whole number, 1 or more, got '0'"},
        {{"--sound-out", (folder.Path() / "no/such/dir/s.wav").string()}, "shiftline: --sound-out: cannot write"},
    };
    for (const Case& c : cases) {
        const ProgramRun p = RunShiftline(folder, c.args);
        EXPECT_EQ(p.status, 2) << c.args[0];
        EXPECT_NE(p.err.find(c.says), std::string::npos) << "wanted: " << c.says << "\ngot: " << p.err;
        EXPECT_TRUE(p.out.empty()) << p.out;
    }
}

TEST(Runner, ADataFolderThatCannotBeMadeStopsWithStatusTwoBeforeAnyFrame) {
    StoreTempFolder folder;
    folder.Write("taken", "a file, not a folder");
    // The first path is itself a file and the second would need a folder inside that file, so
    // neither can be created.
    for (const std::string given : {"taken", "taken/data"}) {
        const std::string dir = (folder.Path() / given).string();
        // RunShiftline is not used here because it would add a --data-dir of its own.
        const ProgramRun p = RunProgramWith({"--headless", "--quiet", "--max-seconds", "1", "--data-dir", dir});
        EXPECT_EQ(p.status, 2) << given;
        EXPECT_NE(p.err.find("shiftline: --data-dir: cannot create folder '" + dir + "': "), std::string::npos)
            << p.err;
        EXPECT_TRUE(p.out.empty()) << "no summary: nothing was played " << p.out;
    }
    EXPECT_EQ(folder.Read("taken"), "a file, not a folder");
}

TEST(Runner, StopsAtMaxSecondsOfGameTimeAndSavesTheSettings) {
    StoreTempFolder folder;
    const ProgramRun p = RunShiftline(folder, {"--max-seconds", "0.5", "--fps", "20"});
    ASSERT_EQ(p.status, 0) << p.err;
    ASSERT_FALSE(p.out.empty());
    EXPECT_EQ(p.out.back(), '\n');
    // The text ends in a newline, so the search for the one before it starts at size - 2. With a
    // single line rfind gives npos, and npos + 1 wraps to 0, the start of the text.
    const std::string last = p.out.substr(p.out.rfind('\n', p.out.size() - 2) + 1);
    EXPECT_EQ(last.rfind(R"({"races":0,"wins":0,"losses":0,)", 0), 0u) << last;
    EXPECT_NE(last.find(R"("game_seconds":0.5,"wall_seconds":)"), std::string::npos) << last;
    EXPECT_NE(folder.Read("data/settings.json").find("\"ints\""), std::string::npos) << "saved at exit";
}

// The run's sound as a file: 16-bit stereo at 44,100 frames a second, as long as the run's game time.
TEST(Runner, SoundOutWritesTheRunsSoundAsAWaveFile) {
    StoreTempFolder folder;
    const std::string wav = (folder.Path() / "run.wav").string();
    const ProgramRun p = RunShiftline(folder, {"--autoplay", "perfect", "--max-seconds", "6", "--sound-out", wav});
    ASSERT_EQ(p.status, 0) << p.err;
    const std::string file = folder.Read("run.wav");
    ASSERT_GT(file.size(), 44u);
    // Reads a little-endian number. The cast to uint8_t keeps bytes of 0x80 and above from
    // spreading their sign over the higher bits: 44 AC 00 00 gives 68 + 172 * 256 = 44100.
    auto word = [&](size_t at, int bytes) {
        uint32_t v = 0;
        for (int i = 0; i < bytes; ++i) v |= static_cast<uint32_t>(static_cast<uint8_t>(file[at + i])) << (8 * i);
        return v;
    };
    EXPECT_EQ(file.substr(0, 4), "RIFF");
    EXPECT_EQ(file.substr(8, 4), "WAVE");
    EXPECT_EQ(word(22, 2), 2u);      // channels
    EXPECT_EQ(word(24, 4), 44100u);  // frames a second
    EXPECT_EQ(word(34, 2), 16u);     // bits a sample
    // Offset 40 holds the size of the sample data. A stereo 16-bit frame takes 4 bytes, so 6 s are
    // 6 * 44100 * 4 = 1058400 bytes, give or take 882 frames.
    EXPECT_NEAR(static_cast<double>(word(40, 4)) / 4.0 / 44100.0, 6.0, 0.02);
    const bool heard = std::any_of(file.begin() + 44, file.end(), [](char c) { return c != 0; });
    EXPECT_TRUE(heard) << "the lights and the engine are in it";
}

}  // namespace
