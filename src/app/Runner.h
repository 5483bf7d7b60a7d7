#pragma once
#include <iosfwd>
#include <string>

#include "app/CommandLine.h"
#include "app/ExitStatus.h"
#include "app/RunSummary.h"

namespace app {

// How a run ended.
struct RunOutcome {
    int exitStatus = EXIT_NORMAL;
    // What went wrong, for standard error; empty with EXIT_NORMAL and EXIT_NOT_SAVED (whose
    // warning the settings store has given when the save failed).
    std::string message;
    // The game ran, so `summary` says what it did: with EXIT_NORMAL, EXIT_NOT_SAVED and
    // EXIT_OUTPUT_FAILED.
    bool played = false;
    RunSummary summary;
};

// One run of the game in this process, as the options ask (--balance aside): seeds the
// random generator, sets the assets folder, opens the trace, builds an engine with every
// service, loads the start scene and runs frames until --max-seconds of game time, --races races left, the window
// closed or an interrupt. At the end a race won but not yet left is claimed as its next-level
// press would, and the settings store is saved; a failed save ends it with EXIT_NOT_SAVED, an
// output asked for that was not written (--screenshot, --trace) with EXIT_OUTPUT_FAILED. Bad
// game data ends the run with EXIT_BAD_GAME_DATA (and a message box in window mode).
// Process-wide state it sets (trace and log listeners, assets folder, quiet log, the wallet)
// is put back before it returns, so runs can follow each other in one process. The frames run
// here, whatever the platform.
RunOutcome RunGame(const Options& options);

// What main() does: parses the command line (usage and status 2 on bad input), runs the game
// and prints its summary as the last line of `out` (a summary that cannot be written ends with
// EXIT_OUTPUT_FAILED), or with --balance prints the balance table instead (RunBalance);
// failures go to `err`. Returns the exit status. A window in a browser page runs one frame per
// animation frame after this has returned (eng::FrameLoop): the status is then 0, and the
// summary or the failure is written when the run ends.
int RunProgram(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

}  // namespace app
