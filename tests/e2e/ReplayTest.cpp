// Replays through the program: a recorded run played back gives the same race, in this
// process and in another, at any headless clock; a replay that is edited, of another format
// version or broken is told apart.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "e2e/GameHarness.h"

namespace {

using nlohmann::json;

// The run's events that say what the race was, without the time stamps of the lines.
std::vector<json> RaceEvents(const e2e::GameRun& run) {
    // The order of the trace is kept, so two runs are equal only if the same events come in the
    // same order with equal fields.
    std::vector<json> events;
    for (const json& event : run.trace) {
        const std::string kind = event.value("event", "");
        if (kind == "result" || kind == "timeslip" || kind == "shift" || kind == "marker" || kind == "phase")
            events.push_back(event);
    }
    return events;
}

// An absent or broken file makes the parser throw, which fails the test.
json ReadJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    return json::parse(in);
}

// The temporary stream closes at the end of the statement, so the text is written out before a
// following run opens the file.
void WriteText(const std::filesystem::path& file, const std::string& text) { std::ofstream(file) << text; }

// Records a run with `args`, then plays it back in this process: both must give the same race.
void RecordAndReplay(e2e::GameHarness& game, std::vector<std::string> args, const std::string& label) {
    // The label names the file and also marks each failure message, so a caller looping over
    // players can tell which one failed.
    const std::string file = (game.Folder().Path() / (label + ".replay")).string();
    args.insert(args.end(), {"--record", file, "--quiet"});
    const e2e::GameRun recorded = game.Run(args);
    ASSERT_EQ(recorded.exitStatus, 0) << label << ": " << recorded.err;
    // Without a finished race, two runs in which nothing happened would compare as equal.
    ASSERT_FALSE(recorded.Events("result").empty()) << label;
    // The player, seed, script and frame rate are not passed again: the replay has to get what it
    // needs from the file.
    const e2e::GameRun replayed = game.Run({"--replay", file, "--quiet"});
    EXPECT_EQ(replayed.exitStatus, 0) << label << ": " << replayed.err;
    EXPECT_EQ(RaceEvents(replayed), RaceEvents(recorded)) << label;
    EXPECT_EQ(replayed.Events("timeslip"), recorded.Events("timeslip")) << label;
    ASSERT_TRUE(replayed.summary && recorded.summary);
    // The two fallbacks differ, so a key absent from both summaries can't pass as equal.
    EXPECT_EQ(replayed.summary->value("game_seconds", 0.0), recorded.summary->value("game_seconds", -1.0)) << label;
}

}  // namespace

TEST(Replay, EveryAutoplayPlayersRaceIsPlayedBackExactly) {
    // Each player gets a harness of its own, so no race starts from what an earlier one left in
    // the data folder.
    for (const char* player : {"perfect", "early", "late", "hold", "double"}) {
        e2e::GameHarness game;
        RecordAndReplay(game, {"--autoplay", player, "--races", "1", "--seed", "7"}, player);
    }
}

TEST(Replay, AHandWrittenScriptWithPressesBetweenFramesIsPlayedBackExactly) {
    e2e::GameHarness game;
    const std::filesystem::path script = game.Folder().Path() / "presses.txt";
    // None of these times falls on a frame at 45 fps: 1.413 s is 63.585 frames and 8.404 s is
    // 378.18. The last press comes before the run stops at 35 s.
    WriteText(script, "0.517 start\n1.413 gear1\n5.991 gear2\n8.404 gear3\n15.11 nitro\n15.25 nitro\n33.177 next\n");
    RecordAndReplay(game, {"--script", script.string(), "--fps", "45", "--max-seconds", "35"}, "script");
}

TEST(Replay, ARunOfSeveralRacesInAnotherProcessAndAtAnotherClock) {
    // The rate goes to the recording run only; the replay is started without one and must still
    // give the same events.
    for (const char* fps : {"30", "60"}) {
        e2e::GameHarness game;
        const std::string file = (game.Folder().Path() / "run.replay").string();
        const e2e::GameRun recorded =
            game.RunBinary({"--autoplay", "late", "--races", "2", "--fps", fps, "--record", file, "--quiet"});
        ASSERT_EQ(recorded.exitStatus, 0) << recorded.err;
        EXPECT_EQ(ReadJson(file)["races"].size(), 2u);
        const e2e::GameRun replayed = game.RunBinary({"--replay", file, "--quiet"});
        EXPECT_EQ(replayed.exitStatus, 0) << replayed.err;
        EXPECT_EQ(RaceEvents(replayed), RaceEvents(recorded)) << fps << " fps";
    }
}

TEST(Replay, NeverTouchesThePlayersOwnProgress) {
    e2e::GameHarness game;
    const std::string file = (game.Folder().Path() / "win.replay").string();
    ASSERT_EQ(game.Run({"--autoplay", "perfect", "--races", "1", "--record", file, "--quiet"}).exitStatus, 0);
    // Read between the two runs, so that the recording's own writes are already in it and only the
    // replay could make a difference.
    const std::string before = [&] {
        std::ostringstream text;
        text << std::ifstream(game.DataDir() / "settings.json").rdbuf();
        return text.str();
    }();
    ASSERT_EQ(game.Run({"--replay", file, "--quiet"}).exitStatus, 0);
    std::ostringstream after;
    after << std::ifstream(game.DataDir() / "settings.json").rdbuf();
    EXPECT_EQ(after.str(), before);
}

// Binary mode keeps the bytes as they are on platforms that would otherwise translate line ends.
std::string ReadBytes(const std::filesystem::path& file) {
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return bytes.str();
}

// What a recorded race sounded like is heard again from its replay, to the sample.
TEST(Replay, ItsSoundOutIsTheRecordedRunsSound) {
    e2e::GameHarness game;
    const std::filesystem::path file = game.Folder().Path() / "win.replay";
    const std::filesystem::path heard = game.Folder().Path() / "heard.wav";
    const std::filesystem::path replayed = game.Folder().Path() / "replayed.wav";
    ASSERT_EQ(game.Run({"--autoplay", "perfect", "--races", "1", "--record", file.string(), "--sound-out",
                        heard.string(), "--quiet"})
                  .exitStatus,
              0);
    const e2e::GameRun replay = game.Run({"--replay", file.string(), "--sound-out", replayed.string(), "--quiet"});
    ASSERT_EQ(replay.exitStatus, 0) << replay.err;
    const std::string recordedSound = ReadBytes(heard);
    // A plain WAV header takes 44 bytes, and four bytes for each of 44100 sample frames bring the
    // bound to 176444. It also keeps two empty files from passing as equal.
    ASSERT_GT(recordedSound.size(), 44u + 4u * 44100u) << "more than a second of sound";
    // Compared inside EXPECT_TRUE, since EXPECT_EQ would print both files when they differ.
    EXPECT_TRUE(ReadBytes(replayed) == recordedSound);
}

// The trace tells in which frame the second shift happened, and the inputs of that frame and the
// next are moved in the file. The recorded outcome is left alone, so the replay has something to
// disagree with.
TEST(Replay, AReplayEditedByOneInputLeavesItsRecordingWhereThatInputActed) {
    e2e::GameHarness game;
    const std::string file = (game.Folder().Path() / "win.replay").string();
    const e2e::GameRun recorded = game.Run({"--autoplay", "perfect", "--races", "1", "--record", file, "--quiet"});
    ASSERT_EQ(recorded.exitStatus, 0) << recorded.err;
    // The press into gear 2 and its release, ten frames later than they were (the press acts
    // in its own frame, the release comes the frame after).
    const std::vector<json> shifts = recorded.Events("shift");
    ASSERT_GE(shifts.size(), 2u);
    // Index 1 is the shift into gear 2, as the first shift of a race goes into gear 1.
    const int64_t shiftFrame = shifts[1]["frame"].get<int64_t>();
    json replay = ReadJson(file);
    int moved = 0;
    for (json& input : replay["inputs"]) {
        const int64_t frame = input["frame"].get<int64_t>();
        if (frame != shiftFrame && frame != shiftFrame + 1) continue;
        // Frame and time move together to stay in step: an input at frame 400 goes to 410, and its
        // time grows by 10/60, about 0.167 s.
        input["frame"] = frame + 10;
        input["t"] = input["t"].get<double>() + 10.0 / 60.0;
        ++moved;
    }
    // Any other count would mean that the edit hit something else than one press and its release.
    ASSERT_EQ(moved, 2) << "the press that shifted into gear 2 is recorded in its frame, its release in the next";
    const std::string edited = (game.Folder().Path() / "edited.replay").string();
    WriteText(edited, replay.dump());
    const e2e::GameRun replayed = game.Run({"--replay", edited, "--quiet"});
    EXPECT_EQ(replayed.exitStatus, 6);
    // The run parts from the recording at the old frame, where the shift is now absent, and not at
    // the new one ten frames on. The space after the number keeps frame 41 from matching 410.
    EXPECT_NE(replayed.err.find("--replay " + edited + ": the run leaves the recording at frame " +
                                std::to_string(shiftFrame) + " "),
              std::string::npos)
        << replayed.err;
}

// Nothing that drives the race is changed here, only the pose noted for its result, so the
// difference can't show before the race ends.
TEST(Replay, ACarPoseOffByOneBitAtTheResultIsTold) {
    e2e::GameHarness game;
    const std::string file = (game.Folder().Path() / "win.replay").string();
    ASSERT_EQ(game.Run({"--autoplay", "perfect", "--races", "1", "--record", file, "--quiet"}).exitStatus, 0);
    json replay = ReadJson(file);
    json& pose = replay["races"][0]["pose"];
    // The pose is kept as whole numbers, and flipping the lowest bit is the smallest change one
    // can take: 6 becomes 7, and 7 becomes 6.
    pose[2] = pose[2].get<uint32_t>() ^ 1u;
    WriteText(file, replay.dump());
    const e2e::GameRun replayed = game.Run({"--replay", file, "--quiet"});
    EXPECT_EQ(replayed.exitStatus, 6);
    // The frame is read from the race's own entry, which ties the message to the moment of the
    // result.
    EXPECT_NE(replayed.err.find("at frame " + std::to_string(replay["races"][0]["frame"].get<int64_t>()) + " "),
              std::string::npos)
        << replayed.err;
    EXPECT_NE(replayed.err.find("the car's pose at the race's result differs"), std::string::npos) << replayed.err;
}

// The three bad files all come from one good recording, so each has a single thing wrong with it,
// and the message can only be about that.
TEST(Replay, AFileOfAnotherFormatVersionOrBrokenIsRefusedNamingTheFileAndTheProblem) {
    e2e::GameHarness game;
    const std::string file = (game.Folder().Path() / "win.replay").string();
    ASSERT_EQ(game.Run({"--autoplay", "perfect", "--races", "1", "--record", file, "--quiet"}).exitStatus, 0);
    std::ostringstream whole;
    whole << std::ifstream(file).rdbuf();
    json newer = json::parse(whole.str());
    newer["format"] = 2;
    json noFrame = json::parse(whole.str());
    // The second input is damaged and not the first, so the message has to give the right index.
    noFrame["inputs"][1].erase("frame");
    struct Case {
        const char* name;
        std::string text;
        const char* problem;
    };
    // Half of the text lacks the closing brace of the outer object, so it can't parse.
    for (const Case& c : {Case{"newer", newer.dump(), "format version 2, this program reads version 1"},
                          Case{"cut", whole.str().substr(0, whole.str().size() / 2), "not JSON"},
                          Case{"no_frame", noFrame.dump(), "inputs[1]: no frame"}}) {
        const std::string bad = (game.Folder().Path() / (std::string(c.name) + ".replay")).string();
        WriteText(bad, c.text);
        const e2e::GameRun run = game.Run({"--replay", bad, "--quiet"});
        // Status 2 is a file refused before play; a replay that plays and then differs ends with
        // 6, as in the tests above.
        EXPECT_EQ(run.exitStatus, 2) << c.name;
        EXPECT_NE(run.err.find("--replay " + bad + ": " + c.problem), std::string::npos) << c.name << ": " << run.err;
        EXPECT_EQ(run.summary, std::nullopt) << c.name << ": nothing was played";
    }
}
