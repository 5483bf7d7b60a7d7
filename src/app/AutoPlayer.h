#pragma once
#include <string>

#include "app/HudPresser.h"
#include "app/RaceView.h"

namespace app {

// A built-in player (--autoplay). The AutoPlayDriver presses the flow controls for it (start,
// the victory panel's reward button, retry on the fail panel); in between it hands the player
// the race once a frame, and the player presses gear and nitro controls through `hud`.
//
// A new player: derive from this (or give ShiftingPlayer a new ShiftRule) and add it to the
// table in AutoPlayers.cpp under its --autoplay name.
class AutoPlayer {
public:
    virtual ~AutoPlayer() = default;
    // The victory-panel control this player leaves a won race with ("next" or "double").
    virtual std::string RewardControl() const = 0;
    // Once a frame while no flow control is on screen and the race can be read.
    virtual void Race(const RaceView& view, HudPresser& hud) = 0;
};

}  // namespace app
