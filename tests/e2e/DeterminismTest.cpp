#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "e2e/GameHarness.h"

namespace {

// One whole perfect race, seeded, on a fresh data folder; its trace as written.
std::string TraceOfRace(unsigned seed, bool asBinary) {
    e2e::GameHarness game;
    const std::string trace = (game.Folder().Path() / "race.jsonl").string();
    const std::vector<std::string> args = {"--autoplay",    "perfect", "--races", "1",
                                           "--max-seconds", "90",      "--seed",  std::to_string(seed),
                                           "--trace",       trace,     "--quiet"};
    const e2e::GameRun run = asBinary ? game.RunBinary(args) : game.Run(args);
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    std::ifstream in(trace, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find(R"("event":"result","won":true)"), std::string::npos) << "one whole race, won";
    return text.str();
}

// The login stamps are the wall clock at start-up, the one thing in a trace no seed decides.
std::string WithoutLoginStamps(const std::string& trace) {
    static const std::regex stamp(
        R"((("key":"(first_)?login_time","value":")[^"]*)|("text":"Saving (first )?login time:)[^"]*)");
    return std::regex_replace(trace, stamp, "$2$4<stamp>");
}

TEST(Determinism, TheSameSeedGivesTheSameTraceInThisProcessAndInTheProgram) {
    const std::string here = TraceOfRace(7, false);
    const std::string program = TraceOfRace(7, true);
    ASSERT_FALSE(here.empty());
    EXPECT_EQ(WithoutLoginStamps(here), WithoutLoginStamps(program));
    EXPECT_NE(WithoutLoginStamps(here), here) << "the stamps were there to mask";

    // The nitro boosts are drawn from the seeded generator, so another seed races otherwise.
    EXPECT_NE(WithoutLoginStamps(TraceOfRace(8, false)), WithoutLoginStamps(here));
}

}  // namespace
