// The ghost of a level's best race through the real scenes: it drives the kept track step for
// step from green with its pin on the progress bar, it is off when the settings say so, and
// the player's race is the same with it and without it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "car/Ghost.h"
#include "e2e/StripRace.h"
#include "flow/GameManager.h"
#include "hud/GhostPin.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/Replay.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/store/SettingsStore.h"
#include "platform/store/TraceWriter.h"
#include "platform/ui/RectTransform.h"

namespace {

using e2e::StripRace;

constexpr int STEPS = 3000;  // a minute of physics steps, longer than the race

// A kept best race of level 1 whose ghost drives down the player's lane a metre a step.
void KeepABestRace(const StripRace& race) {
    eng::Replay replay;
    eng::ReplayRace best;
    best.level = 1;
    best.car = 1;
    best.pose = eng::FloatBits({0, 0, 0, 0, 0, 0, 1});
    for (int step = 0; step < STEPS; ++step)
        best.ghost.push_back({2.0f, 0.5f, static_cast<float>(step), 0.0f, 0.0f, 0.0f, 1.0f});
    replay.races = {best};
    const std::filesystem::path file = Ghost::ReplayFile(race.folder.Path() / "data", 1);
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << eng::ReplayText(replay);
}

bool BodyShown() {
    const Ghost* ghost = Ghost::OfRace();
    return ghost && ghost->body && ghost->body->ActiveInHierarchy();
}

bool PinShown() {
    const eng::GameObject* bar = eng::Engine::Current().Find("Progress");
    const auto* pin = bar ? bar->GetComponent<GhostPin>() : nullptr;
    return pin && pin->pin && pin->pin->Owner().ActiveInHierarchy();
}

bool InPlay() { return GameManager::instance && GameManager::instance->gp == GamePhase::Play; }

// The player's side of the trace: everything but the log lines and the login stamps.
std::vector<std::string> PlayersTrace(const StripRace& race) {
    std::vector<std::string> lines;
    for (const e2e::TracedEvent& event : race.trace) {
        if (event.kind == "log") continue;
        const auto* key = event.fields.empty() ? nullptr : std::get_if<std::string>(&event.fields.front().second);
        if (event.kind == "settings" && key && key->ends_with("login_time")) continue;  // the wall clock
        lines.push_back(std::to_string(event.t) + " " + event.kind + " " +
                        eng::TraceWriter::FormatFields(event.fields));
    }
    return lines;
}

}  // namespace

TEST(Ghost, DrivesTheKeptTrackStepForStepFromGreenWithItsPin) {
    StripRace race("perfect", 1);
    KeepABestRace(race);
    ASSERT_TRUE(race.RunUntil(InPlay, 10.0));
    race.Seconds(1.0);
    ASSERT_NE(Ghost::OfRace(), nullptr);
    const eng::GameObject* ghost = &Ghost::OfRace()->Owner();
    EXPECT_TRUE(BodyShown()) << "its track loaded";
    EXPECT_TRUE(PinShown());
    // The first step in Play put the ghost at the track's first pose: a metre a step since.
    const float steps = ghost->Position().z;
    EXPECT_NEAR(steps, 50.0f, 2.0f) << "a second of 0.02 s steps";
    EXPECT_FLOAT_EQ(ghost->Position().x, 2.0f) << "in the player's lane";
    EXPECT_GT(Ghost::OfRace()->Progress(400.0f), 0.1f);
}

TEST(Ghost, TheSwitchTurnsItOff) {
    StripRace race("perfect", 1);
    KeepABestRace(race);
    eng::SettingsStore::Current().SetInt(Ghost::SWITCH, 0);
    ASSERT_TRUE(race.RunUntil(InPlay, 10.0));
    race.Seconds(1.0);
    EXPECT_FALSE(BodyShown());
    EXPECT_FALSE(PinShown());
    EXPECT_FALSE(Ghost::OfRace()->HasTrack());
}

// The settings panel's Ghost switch in the middle of a race: the ghost and its pin leave at
// once, and the next race of the level has none.
TEST(Ghost, SwitchedOffInTheSettingsItLeavesTheRaceAtOnce) {
    StripRace race("perfect", 1);
    KeepABestRace(race);
    ASSERT_TRUE(race.RunUntil(InPlay, 10.0));
    race.Seconds(1.0);
    ASSERT_TRUE(BodyShown());
    ASSERT_TRUE(PinShown());
    race.Script().PressControl(race.Now(), "settings");
    race.Seconds(0.3);
    race.Script().PressControl(race.Now(), "ghost");
    race.Seconds(0.3);
    EXPECT_EQ(eng::SettingsStore::Current().GetInt(Ghost::SWITCH, -1), 0);
    race.Script().PressControl(race.Now(), "settings_close");
    race.Seconds(0.1);  // the panel closes as the finger lifts
    EXPECT_FALSE(BodyShown());
    EXPECT_FALSE(PinShown());
    ASSERT_TRUE(race.RunUntil([] { return !InPlay(); }, 60.0));
    ASSERT_TRUE(race.RunUntil(InPlay, 60.0)) << "the next race";
    race.Seconds(1.0);
    EXPECT_FALSE(BodyShown());
    EXPECT_FALSE(Ghost::OfRace()->HasTrack());
}

// One "late" race of level 1 to its timeslip, with a best race to chase or none.
std::vector<std::string> LateRace(bool ghosted) {
    StripRace race("late", 1);
    if (ghosted) KeepABestRace(race);
    EXPECT_TRUE(race.RunUntil([&] { return !race.Events("timeslip").empty(); }, 60.0));
    EXPECT_EQ(Ghost::OfRace()->HasTrack(), ghosted);
    return PlayersTrace(race);
}

TEST(Ghost, ThePlayersRaceIsTheSameWithTheGhostAndWithout) {
    const std::vector<std::string> ghosted = LateRace(true);
    EXPECT_EQ(LateRace(false), ghosted);
}
