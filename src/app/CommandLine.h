#pragma once
#include <optional>
#include <string>

namespace app {

// What the player or a bot asked for on the command line.
struct Options {
    bool headless = false;
    std::string autoplay;  // "", perfect, early, late, hold, double
    std::string script;
    std::string trace;
    std::string dataDir;
    std::string assets;
    unsigned seed = 1;
    bool seedGiven = false;
    int races = 0;            // 0: no limit
    double maxSeconds = 0.0;  // 0: no limit
    int fps = 60;
    int windowWidth = 540;
    int windowHeight = 960;
    std::string screenshot;
    double screenshotAt = 0.0;
    bool balance = false;
    std::string csv;
    bool dev = false;
    bool quiet = false;
    std::string record;    // --record FILE: the run's replay
    std::string replay;    // --replay FILE: plays one back
    std::string soundOut;  // the run's sound as a WAV file
};

struct ParseResult {
    std::optional<Options> options;  // empty: exit with exitCode, after printing message
    int exitCode = 0;
    std::string message;
};

ParseResult ParseCommandLine(int argc, const char* const* argv);

}  // namespace app
