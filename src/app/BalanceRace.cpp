/*
 * Runs one race as a complete game run on a throwaway data folder. The level goes in through a
 * settings file saved there beforehand, and the result comes back two ways: the trace file, read
 * line by line into the row, and the run's summary, which supplies the money. The folder has to
 * outlive both the run and the reading of the trace.
 */
#include "app/BalanceRace.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/CommandLine.h"
#include "app/Runner.h"
#include "flow/Names.h"
#include "platform/store/SettingsStore.h"

namespace app {
namespace {

constexpr int EXIT_CANNOT_START = EXIT_NO_WINDOW;  // status 1 stands for every run that cannot start
constexpr const char* TRACE_FILE = "trace.jsonl";

// A fresh folder under the system's temporary folder, removed with everything in it.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::error_code error;
        std::string pattern = (std::filesystem::temp_directory_path(error) / "shiftline-balance-XXXXXX").string();
        // mkdtemp writes the chosen name over the X's in pattern itself, so pattern is the real
        // path afterwards. On failure path_ stays empty, which callers must check.
        if (!error && ::mkdtemp(pattern.data())) path_ = pattern;
    }
    // A copy would remove the same folder a second time, possibly while the other still uses it.
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        std::error_code ignored;
        // A failed removal is ignored, as a destructor has no one to report it to.
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }

    // Empty when no folder could be made.
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

bool PresetLevel(const std::filesystem::path& folder, int level) {
    eng::SettingsStore settings(folder);
    settings.SetInt(G::LEVEL, level);
    return settings.Save();
}

Options RaceOptions(const Options& options, const std::filesystem::path& folder, const std::string& player) {
    Options race;
    race.headless = true;
    race.quiet = true;
    race.autoplay = player;
    race.dataDir = folder.string();
    race.trace = (folder / TRACE_FILE).string();
    race.assets = options.assets;
    race.seed = options.seed;
    // Set whatever the caller's own options say, so all races of a table are given the same seed.
    race.seedGiven = true;
    race.fps = options.fps;
    race.races = 1;
    // Zero or less counts as no limit given: 0 becomes 90 seconds, 30 stays 30.
    race.maxSeconds = options.maxSeconds > 0.0 ? options.maxSeconds : BALANCE_RACE_SECONDS;
    return race;
}

// A trace that cannot be opened yields no lines, so the reader is given nothing and no error is
// raised.
void ReadTrace(const std::filesystem::path& file, BalanceRow& row) {
    std::ifstream in(file);
    BalanceRowReader reader(row);
    for (std::string line; std::getline(in, line);) reader.Line(line);
}

}  // namespace

BalanceRaceOutcome RunBalanceRace(const Options& options, const BalanceLevel& level, const std::string& player) {
    BalanceRaceOutcome outcome;
    outcome.row.level = level.id;
    outcome.row.gears = level.gears;
    outcome.row.car = level.car;
    outcome.row.player = player;
    // Lives until the function returns, so the trace is still there for ReadTrace and each early
    // return removes the folder too.
    const TemporaryFolder folder;
    if (folder.Path().empty() || !PresetLevel(folder.Path(), level.id)) {
        outcome.exitStatus = EXIT_CANNOT_START;
        outcome.message = "--balance: cannot prepare a temporary data folder";
        return outcome;
    }
    const RunOutcome run = RunGame(RaceOptions(options, folder.Path(), player));
    // The row then holds only the level and player details filled in above, so callers must check
    // the status before using it.
    if (run.exitStatus != EXIT_NORMAL) {
        outcome.exitStatus = run.exitStatus;
        outcome.message = run.message;
        return outcome;
    }
    ReadTrace(folder.Path() / TRACE_FILE, outcome.row);
    outcome.row.money = run.summary.money;
    return outcome;
}

}  // namespace app
