// The replay file: written and read back as it was, and any text that is not a whole replay
// of this format version refused with what is wrong.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/input/Replay.h"

namespace eng::test {
namespace {

// Fills a replay with values that are easy to lose in text: a seed above the signed 32-bit range,
// frame times with no short decimal form, JSON held inside strings, and a negative zero. Both
// tests below start from it, so a change here can alter the messages the refusal test expects.
Replay AWindowsRun() {
    Replay replay;
    replay.program = "shiftline 1.0.0";
    replay.seed = 4000000000u;
    replay.frameSeconds = {1.0 / 60.0, 0.0171, 0.25};
    // Equals the number of entries in frameSeconds. The refusal test raises it to 4 to get fewer
    // times than frames.
    replay.frames = 3;
    replay.settings = R"({"ints":{"Level":3}})";
    // The time is the sum of the first two frame times, which fits an input of frame 2.
    replay.inputs = {{2, 0.0171 + 1.0 / 60.0, InputEventKind::TouchDown, Vec2(100.5f, 7.25f), 3, Vec2(540.0f, 960.0f)}};
    // The hash begins with zero digits, so writing it without padding would fall short of the 16
    // digits the reader demands.
    replay.checks = {{2, 0x00ab00cd00ef0012ull}};
    ReplayRace race;
    race.level = 3;
    race.car = 3;
    race.frame = 3;
    // The pose is kept as bits because -0.0f == 0.0f as floats, which would hide a lost sign.
    race.pose = FloatBits({0.1f, -0.5f, 1e7f, 0.0f, -0.0f, 0.0f, 1.0f});
    race.result = R"({"event":"result","won":true,"level":3})";
    race.timeslip = R"({"event":"timeslip"})";
    race.ghost = {{0.0f, 0.5f, 1.0f, 0.0f, 0.0f, 0.0f, 1.0f}};
    replay.races = {race};
    replay.finalPose = race.pose;
    return replay;
}

// Gives the message of a refused text. If the text is accepted after all, the test fails but runs
// on.
std::string Problem(const std::string& text) {
    std::string problem;
    EXPECT_FALSE(ParseReplay(text, problem).has_value()) << text;
    return problem;
}

}  // namespace

TEST(ReplayFile, AReplayReadsBackAsItWasWritten) {
    const Replay written = AWindowsRun();
    std::string problem;
    const std::optional<Replay> read = ParseReplay(ReplayText(written), problem);
    ASSERT_TRUE(read) << problem;
    EXPECT_EQ(read->seed, 4000000000u);
    EXPECT_EQ(read->frameSeconds, written.frameSeconds);
    // Frames count from 1 here, so frame 3 takes the third entry.
    EXPECT_DOUBLE_EQ(read->FrameSeconds(3), 0.25);
    EXPECT_EQ(read->inputs.at(0).kind, InputEventKind::TouchDown);
    EXPECT_EQ(read->inputs.at(0).position, Vec2(100.5f, 7.25f));
    EXPECT_EQ(read->inputs.at(0).t, written.inputs[0].t);
    EXPECT_EQ(read->checks.at(0).hash, 0x00ab00cd00ef0012ull);
    EXPECT_EQ(read->races.at(0).pose, written.races[0].pose) << "bit for bit, -0 too";
    // Writing the read replay again also covers written fields that are not compared one by one
    // above.
    EXPECT_EQ(ReplayText(*read), ReplayText(written));
    EXPECT_EQ(nlohmann::json::parse(ReplayText(written))["format"], 1);
}

TEST(ReplayFile, ATextThatIsNoWholeReplayIsRefusedSayingWhy) {
    nlohmann::json good = nlohmann::json::parse(ReplayText(AWindowsRun()));
    // Edits a fresh copy each time, so every case has one fault and the good replay stays whole.
    const auto with = [&good](const std::function<void(nlohmann::json&)>& edit) {
        nlohmann::json copy = good;
        edit(copy);
        return copy.dump();
    };
    EXPECT_EQ(Problem("{\"format\":1,"), "not JSON");
    EXPECT_EQ(Problem("[1]"), "not a JSON object");
    EXPECT_EQ(Problem(with([](auto& r) { r["format"] = 0; })), "format version 0, this program reads version 1");
    EXPECT_EQ(Problem(with([](auto& r) { r.erase("seed"); })), "no seed");
    EXPECT_EQ(Problem(with([](auto& r) { r["seed"] = -1; })), "seed: out of range");
    EXPECT_EQ(Problem(with([](auto& r) { r["clock"] = 0; })), "clock: out of range");
    EXPECT_EQ(Problem(with([](auto& r) { r["clock"][1] = -0.5; })), "clock[1]: below 0");
    EXPECT_EQ(Problem(with([](auto& r) { r["frames"] = 4; })), "clock: fewer frame times than frames");
    EXPECT_EQ(Problem(with([](auto& r) { r["inputs"][0]["kind"] = "tap"; })), "inputs[0].kind: not a kind of input");
    // 1e300 is a valid double but far above the largest float, about 3.4e38.
    EXPECT_EQ(Problem(with([](auto& r) { r["inputs"][0]["x"] = 1e300; })), "inputs[0].x: beyond a float");
    EXPECT_EQ(Problem(with([](auto& r) { r["checks"][0][1] = "12"; })), "checks[0]: not a 16-digit hash");
    EXPECT_EQ(Problem(with([](auto& r) {
                  r["races"][0]["pose"] = {1, 2};
              })),
              "races[0].pose: not a list of 7 float bits");
}

}  // namespace eng::test
