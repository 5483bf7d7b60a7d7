#pragma once
#include <optional>

struct GameData;

namespace app {

// Where the race is, as an autoplay player needs to know it.
enum class RaceStage {
    Lights,   // the start lights are counting down; the car may be put in gear
    Strip,    // the drag strip: shifting
    Perform,  // the perform stretch: nitro
    Other,    // before the start press, in the air, after the finish
};

// What an autoplay player reads of the race each frame.
struct RaceView {
    RaceStage stage = RaceStage::Other;
    float speed = 0.0f;  // km/h, as the gear model measures it
    int gear = 0;        // engaged gear, 0 neutral
    int gearCount = 0;   // forward gears of the race's car
    int nitroCharges = 0;
    // The configuration table with the per-gear speed bands (GearBands).
    const GameData* table = nullptr;
};

// The race as the game shows it this frame, or nothing while there is no car to read
// (the start scene, between loads, or a game without a play scene yet).
//
// This is the one place autoplay reads game components. Fill it from the flow controller and
// the gear model (Reach::Flow(): gp, playerMove->speed, carCurGrade, nitrogenNum,
// carDate.GradeCount) with G::dc.gd as the table; the players' rules need nothing else.
std::optional<RaceView> ReadRaceView();

}  // namespace app
