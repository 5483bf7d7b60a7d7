/*
 * Reads the levels from the game data, then runs one race for each pair of level and player and
 * writes its row before the next race starts. The data is read and the CSV file opened before the
 * header goes out, so a failure in either leaves no partial table. A race that fails ends the run
 * with its own status and message.
 */
#include "app/Balance.h"

#include <fstream>
#include <ostream>

#include "app/AutoPlayers.h"
#include "app/BalanceTable.h"
#include "app/CommandLine.h"
#include "app/GameProcess.h"
#include "app/StopSignal.h"
#include "data/DataCenter.h"
#include "data/GameData.h"
#include "data/GameDataError.h"
#include "flow/GameManager.h"

namespace app {
namespace {

// Every row goes to the terminal and, with --csv, to the file, as soon as its race is over.
class BalanceOutput {
public:
    explicit BalanceOutput(std::ostream& out) : out_(out) {}

    // With no file name this succeeds and leaves csv_ closed, which Header and Row take as the
    // sign to write to the terminal only. An existing file is emptied.
    bool OpenCsv(const std::string& file) {
        if (file.empty()) return true;
        csv_.open(file, std::ios::binary | std::ios::trunc);
        return csv_.is_open();
    }

    void Header() {
        BalanceTable::WriteHeader(out_);
        if (csv_.is_open()) BalanceTable::WriteCsvHeader(csv_);
    }

    void Row(const BalanceRow& row) {
        BalanceTable::WriteRow(out_, row);
        out_.flush();
        if (!csv_.is_open()) return;
        BalanceTable::WriteCsvRow(csv_, row);
        csv_.flush();
    }

private:
    std::ostream& out_;
    std::ofstream csv_;
};

}  // namespace

std::vector<BalanceLevel> ReadBalanceLevels(const std::string& assets) {
    // Set up with the assets folder before the table is read, and gone again on return, before the
    // first race; the levels returned are copies.
    const GameProcess process({.assets = assets});
    const GameData table = DataCenter::ReadTable();
    std::vector<BalanceLevel> levels;
    // Level numbers start at 1; a record below that is never raced.
    for (const auto& [id, record] : table.levelDict) {
        if (id < 1) continue;
        const CarDate car = GameManager::PickCar(table, record.id);
        levels.push_back({id, car.GradeCount, car.name});
    }
    return levels;
}

BalanceOutcome RunBalance(const Options& options, std::ostream& out) {
    const StopSignal stop;
    std::vector<BalanceLevel> levels;
    try {
        levels = ReadBalanceLevels(options.assets);
    } catch (const GameDataError& error) {
        return {EXIT_BAD_GAME_DATA, std::string("bad game data: ") + error.what()};
    }
    BalanceOutput output(out);
    if (!output.OpenCsv(options.csv)) return {EXIT_BAD_COMMAND_LINE, "--csv: cannot write " + options.csv};
    output.Header();
    // Players vary fastest, so the rows of one level stand together: 10 levels with 5 players make
    // 50 races.
    for (const BalanceLevel& level : levels) {
        for (const std::string& player : AutoPlayers::Names()) {
            const BalanceRaceOutcome race = RunBalanceRace(options, level, player);
            if (race.exitStatus != EXIT_NORMAL) return {race.exitStatus, race.message};
            // Tested after the race and before its row, so a race cut short is not reported as a
            // result. The default outcome carries EXIT_NORMAL.
            if (StopSignal::Raised()) return {};
            output.Row(race.row);
        }
    }
    return {};
}

}  // namespace app
