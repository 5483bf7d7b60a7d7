#pragma once
#include <string>
#include <vector>

#include "platform/math/Math.h"
#include "scenes/content/ClipLook.h"
#include "scenes/content/PropLook.h"

namespace eng {
class RecordReader;
}

namespace scenes::content {

// What a car looks like: its materials, the parts of its body and its visible wheels. A part's
// height is measured from the car's `floor`, metres above the road; x is right and z forward
// of the car's middle. The looks are named after the cars of the game data.
struct CarLook {
    struct Wheels {
        float radius = 0.0f;  // the front pair; the back pair's are the same unless given
        float width = 0.0f;
        float rearRadius = 0.0f;
        float rearWidth = 0.0f;
        std::string material;
        std::string rim;                // the hub's material, none when empty
        std::vector<eng::Vec3> places;  // centres over the road: front left, front right, back left, back right
        void ReadFields(eng::RecordReader& reader);
    };

    std::string name;
    float floor = 0.0f;
    std::vector<MaterialLook> materials;
    std::vector<PropLook> parts;
    Wheels wheels;

    void ReadFields(eng::RecordReader& reader);
    // The car's colour, as the HUD shows the car: that of its first part, its body; white
    // when it has none.
    eng::Vec4 Paint() const;
};

// An effect the player's car carries: a prop whose height is over the car's origin, or over the
// road under it when `fromRoad`.
struct CarEffectLook {
    PropLook prop;
    bool fromRoad = false;

    void ReadFields(eng::RecordReader& reader);
};

// The player's car: its look (when the car of the level has none of its own), the tuning it races with, its clips,
// effects and wheel prints.
struct PlayerCarContent {
    std::string look;
    float mass = 0.0f;            // kg
    float force = 0.0f;           // drive multiplier: N·m of motor torque per wheel per band factor
    float drag = 0.0f;            // per second
    eng::Vec3 cabinCentre{0.0f};  // the cabin's collider, its centre over the road
    eng::Vec3 cabinSize{0.0f};
    std::vector<ClipLook> bodyClips;   // on the body model
    std::vector<ClipLook> pivotClips;  // on the body pivot, whose player starts switched off
    std::vector<CarEffectLook> effects;
    eng::Vec2 printSize{0.0f};  // one rubber strip of a wheel print
    float printHeight = 0.0f;   // over the road
    float printBehind = 0.0f;   // from the back axle to the strip's middle
    eng::Vec4 printColour{1.0f};

    void ReadFields(eng::RecordReader& reader);
};

// The computer's car, which paces the player down the other lane. It drives the look of the
// pacer's car; `look` when that car is the player's own or has no look.
struct OpponentContent {
    std::string look;
    float length = 0.0f;  // m, nose to tail: it starts with its nose on the line

    void ReadFields(eng::RecordReader& reader);
};

// scenes/cars.json.
struct CarsContent {
    PlayerCarContent player;
    OpponentContent opponent;
    std::vector<CarLook> looks;

    void ReadFields(eng::RecordReader& reader);
    const CarLook& LookOf(const std::string& name) const;  // a name the file was checked to hold
    // The look named as the car, else the look `fallback` (a name the file was checked to hold).
    const CarLook& LookFor(const std::string& car, const std::string& fallback) const;
};

}  // namespace scenes::content
