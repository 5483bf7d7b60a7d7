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
    // Why the run could not go on, for standard error; empty with EXIT_NORMAL.
    std::string message;
    // What the run did; filled with EXIT_NORMAL.
    RunSummary summary;
};

// One run of the game in this process, as the options ask (--balance aside): seeds the
// random generator, sets the assets folder, opens the trace, builds an engine with every
// service, loads the start scene and runs frames until --max-seconds of game time, --races races left, the window
// closed or an interrupt. The settings store is saved at the end. Bad game data ends the run
// with EXIT_BAD_GAME_DATA (and a message box in window mode). Process-wide state it sets
// (trace and log listeners, assets folder, quiet log, the wallet) is put back before it
// returns, so runs can follow each other in one process. The frames run here, whatever the
// platform.
RunOutcome RunGame(const Options& options);

// What main() does: parses the command line (usage and status 2 on bad input), runs the game
// and prints its summary as the last line of `out`, or with --balance prints the balance table
// instead (RunBalance); failures go to `err`. Returns the exit status. A window in a browser
// page runs one frame per animation frame after this has returned (eng::FrameLoop): the
// status is then 0, and the summary or the failure is written when the run ends.
int RunProgram(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

}  // namespace app
