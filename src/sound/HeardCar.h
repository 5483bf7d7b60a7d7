#pragma once
#include "flow/GamePhase.h"

class Player;
class PlayerMove;
struct CarRankData;

// The player's car as its sounds hear it, looked up through the flow controller each frame.
struct HeardCar {
    GamePhase phase = GamePhase::Prepare;
    PlayerMove* move = nullptr;
    Player* car = nullptr;

    // The car of the running play scene; `move` and `car` stay null without one.
    static HeardCar Find();
    bool Found() const { return move && car; }
    // km/h over the ground, or along the jump or perform path it rides.
    float Speed() const;
    bool RidingPath() const;
    // The explosion is showing.
    bool Blown() const;
    int Gear() const;
    // The speed bands of the gear engaged; null in neutral.
    const CarRankData* Bands() const;
};
