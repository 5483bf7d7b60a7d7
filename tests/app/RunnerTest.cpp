#include "app/Runner.h"

#include <gtest/gtest.h>

#include <utility>

#include "app/ProgramRun.h"
#include "platform/StoreTempFolder.h"

namespace {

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
    const std::vector<Case> cases = {
        {{"--trace", (folder.Path() / "no/such/dir/t.jsonl").string()}, "shiftline: --trace: cannot open trace file"},
        {{"--script", (folder.Path() / "bad.txt").string()},
         "shiftline: --script: " + (folder.Path() / "bad.txt").string() +
             ": line 2: a tap needs two canvas coordinates"},
        {{"--balance"}, "shiftline: --data-dir excludes --balance"},
        {{"--races", "0"}, "shiftline: --races: expected a whole number, 1 or more, got '0'"},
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
    for (const std::string given : {"taken", "taken/data"}) {
        const std::string dir = (folder.Path() / given).string();
        const ProgramRun p = RunProgramWith({"--headless", "--quiet", "--max-seconds", "1", "--data-dir", dir});
        EXPECT_EQ(p.status, 2) << given;
        EXPECT_NE(p.err.find("shiftline: --data-dir: cannot create folder '" + dir + "': "), std::string::npos) << p.err;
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
    const std::string last = p.out.substr(p.out.rfind('\n', p.out.size() - 2) + 1);
    EXPECT_EQ(last.rfind(R"({"races":0,"wins":0,"losses":0,)", 0), 0u) << last;
    EXPECT_NE(last.find(R"("game_seconds":0.5,"wall_seconds":)"), std::string::npos) << last;
    EXPECT_NE(folder.Read("data/settings.json").find("\"ints\""), std::string::npos) << "saved at exit";
}

}  // namespace
