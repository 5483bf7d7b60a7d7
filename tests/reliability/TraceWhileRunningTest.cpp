// The trace of a running game can be followed as it is written: a program that has only
// reached its start screen, and will run on for hours of game time, has already handed the
// lines of its first frames to the pipe, one whole JSON event per line.
#include <gtest/gtest.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/StoreTempFolder.h"
#include "reliability/ChildProcess.h"

namespace {

using namespace std::chrono_literals;

TEST(TraceWhileRunning, TheFirstFramesEventsArriveWholeWhileTheProgramRunsOn) {
    StoreTempFolder folder;
    // No presses: the game waits on its start screen and writes nothing more.
    reliability::ChildProcess program =
        reliability::ChildProcess::Exec({SHIFTLINE_BINARY, "--headless", "--quiet", "--trace", "-", "--max-seconds",
                                         "1000000", "--data-dir", (folder.Path() / "data").string()},
                                        (folder.Path() / "err.txt").string());
    bool sawPlayScene = false;
    while (!sawPlayScene) {
        const std::optional<std::string> line = program.ReadLine(30s);
        ASSERT_TRUE(line) << "the trace stopped before the play scene was loaded";
        const nlohmann::json event = nlohmann::json::parse(*line, nullptr, false);
        ASSERT_TRUE(event.is_object() && event.contains("event")) << *line;
        sawPlayScene = event["event"] == "scene" && event.value("name", "") == "PlayScene";
    }
    program.Kill();
}

}  // namespace
