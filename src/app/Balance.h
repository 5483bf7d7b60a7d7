#pragma once
#include <iosfwd>
#include <string>
#include <vector>

#include "app/BalanceRace.h"
#include "app/ExitStatus.h"

namespace app {

struct Options;

// The levels of the game data table in the assets folder `assets` (empty: the default
// folder), in level order, each with the gear count and name of the car it races (the car of
// the same id, else the first car, as the game picks it). Throws GameDataError on a table the game
// would refuse.
std::vector<BalanceLevel> ReadBalanceLevels(const std::string& assets);

struct BalanceOutcome {
    int exitStatus = EXIT_NORMAL;
    std::string message;  // for standard error; empty with EXIT_NORMAL
};

// --balance: races every level of the table with every autoplay player (RunBalanceRace, one
// race after the other in this process) and prints the balance table to `out` a row at a
// time, and to the --csv file when one is given. An interrupt stops the race under way and
// ends the table before its row. Bad game data gives EXIT_BAD_GAME_DATA, a CSV file that
// cannot be written EXIT_BAD_COMMAND_LINE, both before any race.
BalanceOutcome RunBalance(const Options& options, std::ostream& out);

}  // namespace app
