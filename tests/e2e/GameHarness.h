#pragma once
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/StoreTempFolder.h"

namespace e2e {

// One run of the game and what it left behind.
struct GameRun {
    int exitStatus = -1;
    std::string out;  // standard output
    // Standard error of the built program; in this process only the program's own messages
    // (log lines reach the trace).
    std::string err;
    std::vector<nlohmann::json> trace;      // every trace event, in order
    std::optional<nlohmann::json> summary;  // the last line of standard output, when it is JSON

    std::vector<nlohmann::json> Events(const std::string& kind) const;
    // Whether a "log" event's text holds `part`.
    bool Logged(const std::string& part) const;
};

// Runs the real game headless, through its command line, on a data folder of its own that
// is kept from run to run (as a phone keeps its storage). Each run gets "--headless
// --data-dir <folder>" (a --replay only "--headless") and, unless the arguments have their own --trace, a trace file.
// With "--trace -" the trace is read from standard output (RunBinary only: in this process
// it would go to the test's own output).
class GameHarness {
public:
    // In this process, through app::RunProgram.
    GameRun Run(const std::vector<std::string>& args);
    // The built program (SHIFTLINE_BINARY) in a child process.
    GameRun RunBinary(const std::vector<std::string>& args);

    // A copy of the shipped assets folder with game_data.json, or the file `name` of it,
    // replaced by `text`, for --assets.
    std::string AssetsWithGameData(const std::string& text) { return AssetsWith("game_data.json", text); }
    std::string AssetsWith(const std::string& name, const std::string& text);
    std::filesystem::path DataDir() const { return folder_.Path() / "data"; }
    const StoreTempFolder& Folder() const { return folder_; }

private:
    struct Prepared {
        std::vector<std::string> args;
        std::filesystem::path traceFile;  // empty when the arguments name their own trace
    };
    Prepared Prepare(const std::vector<std::string>& args);
    static void ReadOutputs(const Prepared& prepared, GameRun& run);

    StoreTempFolder folder_;
    int runs_ = 0;
};

}  // namespace e2e
