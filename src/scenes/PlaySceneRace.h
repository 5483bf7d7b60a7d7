#pragma once
#include "data/CarDate.h"
#include "data/LevelData.h"

struct GameData;

namespace scenes {

// The race one load of the play scene holds. The scene is built for it (the car's look and
// strip, the level's place), so it is chosen before any object is made, the way the flow
// controller chooses it: the level number saved under "Level" (1 when none), the level record
// of that id (past the table, one drawn at random, as each load draws again), the car record
// of the level's id (else the first car). The flow controller is handed the level record, so
// the race it runs is the one the scene shows.
struct PlaySceneRace {
    int level = 1;
    LevelData levelData;
    CarDate car;
    // What the pacer drives: the car after the player's in the table (the one the player
    // races next), the one before it for the last car; the player's own when the table has one.
    CarDate pacer;

    // From the settings store and the "game_data" table; throws GameDataError on a bad table.
    static PlaySceneRace Pick();
    static PlaySceneRace Pick(const GameData& table, int level);
};

}  // namespace scenes
