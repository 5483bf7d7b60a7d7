// A race paused and resumed through its real scenes ends as the same race unpaused.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "e2e/GameHarness.h"
#include "e2e/StripRace.h"
#include "flow/GameManager.h"
#include "hud/PlayUI.h"
#include "platform/core/Trace.h"

namespace {
using e2e::StripRace;
using e2e::TracedEvent;

constexpr double RACE_SECONDS = 45.0;

bool RaceOver() { return GameManager::instance && GameManager::instance->gp == GamePhase::GameOver; }

std::string Exact(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

std::string Text(const eng::TraceValue& value) {
    if (const auto* b = std::get_if<bool>(&value)) return *b ? "true" : "false";
    if (const auto* i = std::get_if<int64_t>(&value)) return std::to_string(*i);
    if (const auto* d = std::get_if<double>(&value)) return Exact(*d);
    return std::get<std::string>(value);
}

// What the race did, in order: every event but the pause's own, with its game time. The
// login stamps carry the wall clock.
std::vector<std::string> Story(const StripRace& race) {
    std::vector<std::string> story;
    for (const TracedEvent& e : race.trace) {
        if (e.kind == "pause") continue;
        std::string line = Exact(e.t) + " " + e.kind;
        for (const auto& [name, value] : e.fields) line += " " + name + "=" + Text(value);
        if (line.find("login_time") == std::string::npos) story.push_back(line);
    }
    return story;
}

// The first line where two stories part, for the failure message.
std::string FirstDifference(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    for (size_t i = 0; i < std::min(a.size(), b.size()); ++i)
        if (a[i] != b[i]) return a[i] + "\n  against\n" + b[i];
    return a.size() == b.size() ? "" : "one story is longer";
}

struct PauseCase {
    const char* name;
    double at;  // game seconds into the run

    friend void PrintTo(const PauseCase& c, std::ostream* out) { *out << c.name; }
};

class PauseRace : public ::testing::TestWithParam<PauseCase> {};

// Paused for two seconds of frames at a moment of the race, then resumed: the race's every
// event comes at the same game time with the same values as in the race never paused.
TEST_P(PauseRace, EndsAsTheSameRaceUnpaused) {
    std::vector<std::string> unpaused;
    {
        StripRace plain("perfect", 1);
        ASSERT_TRUE(plain.RunUntil(RaceOver, RACE_SECONDS));
        plain.Seconds(1.0);
        unpaused = Story(plain);
    }
    StripRace paused("perfect", 1);
    paused.Seconds(GetParam().at);
    GameManager::instance->playUI->PauseRace();
    paused.Seconds(2.0);
    GameManager::instance->playUI->ResumeRace();
    ASSERT_TRUE(paused.RunUntil(RaceOver, RACE_SECONDS));
    paused.Seconds(1.0);

    EXPECT_EQ(paused.Events("pause").size(), 2u);
    const std::vector<std::string> story = Story(paused);
    EXPECT_EQ(story, unpaused) << FirstDifference(story, unpaused);
}

INSTANTIATE_TEST_SUITE_P(Moments, PauseRace,
                         ::testing::Values(PauseCase{"during_the_lights", 2.5}, PauseCase{"mid_strip", 7.1},
                                           PauseCase{"on_the_jump", 12.3}),
                         [](const auto& info) { return std::string(info.param.name); });

// A script pauses and resumes the race at one moment (the clock stands while paused, so a later
// press could never come): the run plays on to the same end as without them. A pause that
// nothing resumes ends the run there, saying so, instead of spinning for ever.
TEST(PauseRun, AScriptResumesAtTheMomentOfItsPauseOrTheRunEndsThere) {
    e2e::GameHarness game;
    game.Folder().Write("pause_resume.txt", "2 pause\n2 resume\n");
    game.Folder().Write("pause.txt", "2 pause\n");
    const std::vector<std::string> race = {"--autoplay", "perfect", "--races", "1", "--max-seconds", "60"};
    const e2e::GameRun plain = game.Run(race);
    std::vector<std::string> withPause = race;
    withPause.insert(withPause.end(), {"--script", (game.Folder().Path() / "pause_resume.txt").string()});
    e2e::GameHarness other;
    const e2e::GameRun resumed = other.Run(withPause);
    ASSERT_TRUE(plain.summary && resumed.summary);
    EXPECT_EQ(resumed.Events("pause").size(), 2u);
    EXPECT_EQ((*resumed.summary)["game_seconds"], (*plain.summary)["game_seconds"]);
    EXPECT_EQ((*resumed.summary)["wins"], 1);

    e2e::GameHarness third;
    const e2e::GameRun stuck =
        third.Run({"--script", (game.Folder().Path() / "pause.txt").string(), "--max-seconds", "60"});
    EXPECT_EQ(stuck.exitStatus, 0) << stuck.err;
    EXPECT_TRUE(stuck.Logged("the game is paused and no press of the script is left to resume it"));
    ASSERT_TRUE(stuck.summary);
    EXPECT_LT((*stuck.summary)["game_seconds"].get<double>(), 2.1);
}

}  // namespace
