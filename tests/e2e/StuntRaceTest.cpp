#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "camera/Coin.h"
#include "car/PathFollower.h"
#include "car/Player.h"
#include "car/PlayerMove.h"
#include "car/Wheel.h"
#include "data/ShippedLevels.h"
#include "e2e/GameHarness.h"
#include "e2e/StripRace.h"
#include "flow/GameManager.h"
#include "hud/GearGradePanel.h"
#include "hud/NitrogenPanel.h"
#include "hud/PlayUI.h"
#include "hud/WholeNumber.h"
#include "platform/core/Log.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

// Whole races past the strip: the ramp, the jump, the perform stretch with its nitro, the
// finish, the run-out and the victory, headless through the real scenes.
namespace {

using e2e::StripRace;
using e2e::TracedEvent;

const int SIX_GEAR_LEVEL = ShippedLevelWithGears(6);
constexpr double RACE_SECONDS = 60.0;

std::string Text(const TracedEvent& event, const std::string& field) {
    for (const auto& [name, value] : event.fields)
        if (name == field)
            if (const auto* text = std::get_if<std::string>(&value)) return *text;
    return "";
}

bool Flag(const TracedEvent& event, const std::string& field) {
    for (const auto& [name, value] : event.fields)
        if (name == field)
            if (const auto* flag = std::get_if<bool>(&value)) return *flag;
    return false;
}

// The time of the first event of a kind whose text field reads `value`, or -1.
double FirstAt(const StripRace& race, const std::string& kind, const std::string& field, const std::string& value) {
    for (const TracedEvent& event : race.Events(kind))
        if (Text(event, field) == value) return event.t;
    return -1.0;
}

float LoggedNumber(const std::string& prefix) {
    for (const std::string& line : eng::LogSink::Captured())
        if (line.rfind(prefix, 0) == 0) return std::stof(line.substr(prefix.size()));
    return -1.0f;
}

size_t CoinsLeft() {
    eng::GameObject* row = eng::Engine::Current().Find("coins");
    return row ? row->GetComponentsInChildren<Coin>().size() : 0;
}

TEST(StuntRace, PerfectPlayerJumpsFiresEveryChargeAndWins) {
    eng::LogSink::StartCapture();
    StripRace race("perfect", SIX_GEAR_LEVEL);
    const size_t coins = [&] {
        race.Seconds(0.1);
        return CoinsLeft();
    }();
    float worstTilt = 1.0f;  // the car's up against its track's, in the perform stretch
    ASSERT_TRUE(race.RunUntil(
        [&] {
            const GameManager* game = GameManager::instance.get();
            if (game && game->gp == GamePhase::Perform && game->player && game->player->isTrim) {
                const eng::GameObject& car = game->player->Owner();
                worstTilt = std::min(worstTilt, glm::dot(car.Up(), car.Parent()->Up()));
            }
            return !race.Events("result").empty();
        },
        RACE_SECONDS));

    std::vector<std::string> markers;
    for (const TracedEvent& m : race.Events("marker")) markers.push_back(Text(m, "tag"));
    EXPECT_EQ(markers, (std::vector<std::string>{"jump", "perform_path", "finish", "path_end"}));
    EXPECT_GE(LoggedNumber("跳跃速度"), 180.0f);
    EXPECT_EQ(race.Car()->pathNum, 1);

    const double perform = FirstAt(race, "phase", "phase", "Perform");
    const double finish = FirstAt(race, "phase", "phase", "Finish");
    const double over = FirstAt(race, "phase", "phase", "GameOver");
    ASSERT_GT(perform, 0.0);
    ASSERT_GT(finish, perform);
    ASSERT_GT(over, finish);
    EXPECT_EQ(FirstAt(race, "marker", "tag", "perform_path"), perform);

    // Every charge of the five perfect shifts fired in the perform stretch, for 10 to 13 m/s each.
    const std::vector<TracedEvent> nitro = race.Events("nitro");
    ASSERT_EQ(nitro.size(), 5u);
    for (const TracedEvent& press : nitro) {
        EXPECT_TRUE(Flag(press, "fired"));
        EXPECT_GE(press.t, perform);  // NITRO fires as it is pressed, from the marker's own frame
        EXPECT_LT(press.t, finish);
    }
    const float jumpSpeed = LoggedNumber("跳跃速度") / 3.6f;
    const float releaseSpeed = LoggedNumber("飞离速度");
    EXPECT_GE(releaseSpeed, jumpSpeed + 5 * 10.0f - 0.01f);
    EXPECT_LE(releaseSpeed, jumpSpeed + 5 * 13.0f + 0.01f);
    EXPECT_GT(worstTilt, 0.999f) << "wheels down on the track all through the perform stretch";

    const std::vector<TracedEvent> panels = race.Events("panel");
    double nitroHidden = -1.0;
    for (const TracedEvent& p : panels)
        if (Text(p, "name") == "nitro" && !Flag(p, "shown")) nitroHidden = p.t;
    EXPECT_NEAR(nitroHidden - finish, 0.8, 0.03);
    const std::vector<TracedEvent> results = race.Events("result");
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(Flag(results[0], "won"));
    EXPECT_NEAR(results[0].t - over, 3.85, 0.06);

    EXPECT_LT(CoinsLeft(), coins) << "the car bursts the run-out's coins";
    EXPECT_EQ(std::count(eng::LogSink::Captured().begin(), eng::LogSink::Captured().end(), "追击"), 1);
}

// Where each visible wheel sits in the body pivot's frame.
std::vector<eng::Vec3> WheelsUnderTheBody(const StripRace& race, const eng::GameObject& pivot) {
    const PlayerMove& move = *race.Move();
    std::vector<eng::Vec3> placed;
    for (const Wheel* wheel : {move.wheelFLCollider.get(), move.wheelFRCollider.get(), move.wheelBLCollider.get(),
                               move.wheelBRCollider.get()})
        placed.push_back(eng::Vec3(glm::inverse(pivot.LocalToWorld()) * eng::Vec4(wheel->wheel->Position(), 1.0f)));
    return placed;
}

// At the path end the body pivot swings the car out to a stop; the wheels go with the body.
TEST(StuntRace, TheWheelsStayUnderTheBodyAsItDriftsToAStop) {
    StripRace race("perfect", SIX_GEAR_LEVEL);
    race.Seconds(0.1);
    const eng::GameObject& pivot = *race.Car()->Owner().Child(0);
    const std::vector<eng::Vec3> before = WheelsUnderTheBody(race, pivot);
    ASSERT_TRUE(race.RunUntil([&] { return !race.Events("result").empty(); }, RACE_SECONDS));
    EXPECT_GT(eng::Angle(pivot.localRotation, eng::Quat(1.0f, 0.0f, 0.0f, 0.0f)), 20.0f) << "the drift swung the body";
    const std::vector<eng::Vec3> after = WheelsUnderTheBody(race, pivot);
    for (size_t i = 0; i < before.size(); ++i) EXPECT_LT(glm::distance(after[i], before[i]), 1e-3f) << "wheel " << i;
}

const GearGradePanel* GearPanel() {
    const GameManager* game = GameManager::instance.get();
    const eng::GameObject* panel = game && game->playUI ? game->playUI->gearGradePanel.get() : nullptr;
    return panel ? panel->GetComponent<GearGradePanel>() : nullptr;
}

// From green to the perform marker, where the gear panel goes: the readout on the jump and the
// player's progress marker, frame by frame.
TEST(StuntRace, GearPanelReadsTheJumpSpeedAndItsProgressNeverFallsBack) {
    eng::LogSink::StartCapture();
    StripRace race("perfect", SIX_GEAR_LEVEL);
    int jumpFrames = 0;
    int slowestJumpReadout = INT_MAX;
    float marker = 0.0f;
    float worstFall = 0.0f;
    float usable = 0.0f;
    ASSERT_TRUE(race.RunUntil(
        [&] {
            const GameManager* game = GameManager::instance.get();
            const GearGradePanel* gears = GearPanel();
            if (!game || !gears) return false;
            if (game->gp != GamePhase::Play) return game->gp == GamePhase::Perform;
            if (game->player->pathFollower->pathCreator) {
                ++jumpFrames;
                slowestJumpReadout = std::min(slowestJumpReadout, hud::ParseWholeNumber(gears->speedText->text));
            }
            const float x = gears->progress->AnchoredPosition().x;
            worstFall = std::max(worstFall, marker - x);
            marker = x;
            usable = 0.9f * gears->progress->Owner().Parent()->GetComponent<eng::RectTransform>()->Width();
            return false;
        },
        RACE_SECONDS));
    EXPECT_GT(jumpFrames, 10);
    EXPECT_GE(slowestJumpReadout, static_cast<int>(LoggedNumber("跳跃速度")) - 1) << "the ramp speed, not the body's 0";
    EXPECT_EQ(worstFall, 0.0f) << "the marker never went back";
    EXPECT_NEAR(marker, usable, 1e-3f) << "the strip is longer than the bar's 400 units";
}

const NitrogenPanel* NitroPanel() {
    const GameManager* game = GameManager::instance.get();
    const eng::GameObject* panel = game && game->playUI ? game->playUI->nitrogenPanel.get() : nullptr;
    return panel ? panel->GetComponent<NitrogenPanel>() : nullptr;
}

struct JumpCase {
    const char* what;
    int gears;  // the level whose car has this many gears
    int path;   // the jump path the perfect player takes there
};

class JumpReadout : public ::testing::TestWithParam<JumpCase> {};

// The number a player reads from the ramp to the end of the perform stretch: the readout holds
// the speed it showed at take-off while the car is in the air (the middle jump's path runs at
// twice that and more), and the nitro tally counts on from that number, 2 a frame, to the
// perform path's speed, never from 0 and never past it by more than one.
TEST_P(JumpReadout, HoldsTheTakeOffSpeedAndTheTallyCountsOnFromIt) {
    const JumpCase& c = GetParam();
    StripRace race("perfect", ShippedLevelWithGears(c.gears));
    int shownBeforeRamp = -1;
    std::vector<int> inTheAir;
    std::vector<int> tally;
    int target = 0;
    ASSERT_TRUE(race.RunUntil(
        [&] {
            const GameManager* game = GameManager::instance.get();
            const GearGradePanel* gears = GearPanel();
            const NitrogenPanel* nitro = NitroPanel();
            if (!game || !gears || !nitro) return false;
            const bool riding = game->player->pathFollower->pathCreator != nullptr;
            const int readout = hud::ParseWholeNumber(gears->speedText->text);
            if (game->gp == GamePhase::Play && !riding) shownBeforeRamp = readout;
            if (game->gp == GamePhase::Play && riding) inTheAir.push_back(readout);
            if (game->gp == GamePhase::Perform) {
                tally.push_back(hud::ParseWholeNumber(nitro->speedText->text));
                target = static_cast<int>(game->player->pathFollower->speed * game->playerMove->speedCurve);
            }
            return game->gp == GamePhase::Finish;
        },
        RACE_SECONDS));
    ASSERT_EQ(race.Events("marker")[0].Number("path"), c.path) << c.what;
    ASSERT_GT(shownBeforeRamp, 100) << c.what;
    ASSERT_GT(inTheAir.size(), 10u) << c.what;
    for (int shown : inTheAir) ASSERT_EQ(shown, shownBeforeRamp) << c.what << ": the readout in the air";
    ASSERT_GT(tally.size(), 10u) << c.what;
    EXPECT_LE(tally.front() - shownBeforeRamp, 2) << c.what << ": the tally starts from the readout";
    EXPECT_GE(tally.front(), shownBeforeRamp) << c.what;
    for (size_t i = 1; i < tally.size(); ++i) {
        EXPECT_GE(tally[i], tally[i - 1]) << c.what << ": the tally only counts up";
        EXPECT_LE(tally[i] - tally[i - 1], 2) << c.what << ": 2 a frame";
    }
    EXPECT_LE(tally.back(), target + 1) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Paths, JumpReadout,
                         ::testing::Values(JumpCase{"the middle jump", 4, 2}, JumpCase{"the fast jump", 6, 1}),
                         [](const auto& info) { return std::string(info.param.path == 2 ? "Middle" : "Fast"); });

// The analytics SDKs record their events only with an app id and a key in the settings.
void ConfigureSdks(const e2e::GameHarness& game) {
    game.Folder().Write("data/settings.json",
                        R"({"ints":{},"floats":{},"texts":{"social_app_id":"e2e","social_client_token":"e2e",)"
                        R"("attribution_app_id":"e2e","attribution_dev_key":"e2e"}})");
}

std::vector<double> Times(const e2e::GameRun& run, const std::string& kind, const std::string& field,
                          const std::string& value) {
    std::vector<double> times;
    for (const auto& e : run.Events(kind))
        if (e.value(field, "") == value) times.push_back(e.value("t", -1.0));
    return times;
}

TEST(StuntRace, PerfectAutoplayWinsThreeRacesInARowAndEndsAtLevelFour) {
    e2e::GameHarness game;
    ConfigureSdks(game);
    const e2e::GameRun run =
        game.RunBinary({"--autoplay", "perfect", "--races", "3", "--max-seconds", "400", "--quiet"});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    ASSERT_TRUE(run.summary) << run.out;
    EXPECT_EQ(run.summary->value("races", -1), 3);
    EXPECT_EQ(run.summary->value("wins", -1), 3);
    EXPECT_EQ(run.summary->value("losses", -1), 0);
    EXPECT_EQ(run.summary->value("money", -1), 300);
    EXPECT_EQ(run.summary->value("level", -1), 4);
    // Each victory panel and its "_level_complete" event 3.85 s after the car reached the path end.
    const std::vector<double> ends = Times(run, "marker", "tag", "path_end");
    const std::vector<double> completes = Times(run, "analytics", "name", "_level_complete");
    ASSERT_EQ(ends.size(), 3u);
    ASSERT_EQ(completes.size(), 3u);
    for (size_t i = 0; i < ends.size(); ++i) EXPECT_NEAR(completes[i] - ends[i], 3.85, 0.06) << "race " << i + 1;
}

TEST(StuntRace, DoubleAutoplayTakesTheDoubleReward) {
    e2e::GameHarness game;
    const e2e::GameRun run =
        game.RunBinary({"--autoplay", "double", "--races", "1", "--max-seconds", "200", "--quiet"});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    ASSERT_TRUE(run.summary) << run.out;
    EXPECT_EQ(run.summary->value("wins", -1), 1);
    EXPECT_EQ(run.summary->value("money", -1), 200);
    EXPECT_EQ(run.summary->value("level", -1), 2);
}

}  // namespace
