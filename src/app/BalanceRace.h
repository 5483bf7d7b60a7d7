#pragma once
#include <string>

#include "app/BalanceRow.h"
#include "app/ExitStatus.h"

namespace app {

struct Options;

// Game time a balance race may take, from the start screen to leaving the race, unless
// --max-seconds sets another: a race still going then counts as not won.
inline constexpr double BALANCE_RACE_SECONDS = 90.0;

// A level of the table as the balance races it.
struct BalanceLevel {
    int id = 0;
    int gears = 0;    // GradeCount of its car
    std::string car;  // the car's name
};

struct BalanceRaceOutcome {
    int exitStatus = EXIT_NORMAL;
    std::string message;  // why the race could not be run; empty with EXIT_NORMAL
    BalanceRow row;
};

// Races `level` once with the autoplay `player`: headless, in a fresh engine, on a fresh
// temporary data folder whose settings start at that level (removed afterwards, so races do
// not affect each other or the player's own data). From `options` it takes --seed, --fps,
// --assets and --max-seconds (the game-time limit). The race ends when it is left (next
// level, double reward, retry) or at the limit. Bad game data gives EXIT_BAD_GAME_DATA; a
// data folder that cannot be made or preset gives status 1, as any run that cannot start.
BalanceRaceOutcome RunBalanceRace(const Options& options, const BalanceLevel& level, const std::string& player);

}  // namespace app
