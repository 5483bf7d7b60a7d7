#pragma once
#include <string>
#include <vector>

#include "platform/math/Math.h"
#include "scenes/content/PropLook.h"

namespace eng {
class RecordReader;
}

namespace scenes::content {

// The ramp at the end of the strip (its foot at the stunts' origin) and the jump that starts on it.
struct RampContent {
    eng::Vec3 size{0.0f};  // a wedge rising along +Z
    std::string material;
    eng::Vec2 rail{0.0f};  // width and height of the rail along each edge
    std::string railMaterial;
    float signAbove = 0.0f;  // the sign's height over the lip
    LabelLook sign;
    float markerZ = 0.0f;  // the "jump" marker stands across the foot
    eng::Vec3 markerSize{0.0f};
    float jumpStartZ = 0.0f;  // where the jump paths begin: a car's origin as its nose meets the marker
    float landingRun = 0.0f;  // how far a jump path runs on past its landing, through the track's marker

    eng::Vec3 Lip() const { return eng::Vec3(0.0f, size.y, size.z); }
    // The ground a jump rides over before it leaves the lip: start, foot, lip.
    std::vector<eng::Vec3> Climb() const;
    void ReadFields(eng::RecordReader& reader);
};

// A run of a track's surface: anchors as given, a loop, a climbing circle, or the ramp's climb.
struct TrackPiece {
    enum class Kind { Points, Loop, Carousel, Ramp };
    Kind kind = Kind::Points;
    std::vector<eng::Vec3> points;
    eng::Vec3 from{0.0f};  // the loop's bottom, the circle's entry
    float radius = 0.0f;
    float rise = 0.0f;

    void ReadFields(eng::RecordReader& reader);
};

// A perform track of the stunt stretch and the jump path that lands on it. The surface is the
// anchors of its pieces in order; with `leadIn`, one more anchor that far back along the line
// from the first anchor to the second goes before them, so the car picks the track up short of
// its landing. `landing` and `deckFrom` count anchors of the whole surface from 0.
struct TrackContent {
    std::string name;
    float leadIn = 0.0f;
    int landing = 0;   // where the jump lands and the track's "perform_path" marker stands
    int deckFrom = 0;  // the deck shows from this anchor on
    std::vector<TrackPiece> pieces;
    std::string jumpName;
    bool jumpAlongTrack = false;     // the jump is the track's own beginning up to its landing
    std::vector<eng::Vec3> jumpArc;  // else: the arc from the lip towards the landing

    // The surface's anchors, and which of them run round a loop (they take no bank).
    std::vector<eng::Vec3> Surface(const RampContent& ramp) const;
    std::vector<size_t> LoopAnchors() const;
    void ReadFields(eng::RecordReader& reader);
    // The surface must make a path the car can ride: enough anchors for the landing and the
    // deck, none on top of the one before, no climb too steep to bank, not too long to sample.
    void Check(const eng::RecordReader& reader, const std::string& key, const RampContent& ramp) const;
};

// A loop standing in the track's running plane from `bottom` (heading +z), as anchors every
// sixth of a turn. It stays in that plane, so the track comes out as level as it went in.
std::vector<eng::Vec3> Loop(const eng::Vec3& bottom, float radius);
// A banked circle of right-hand turns from `entry` (heading +z), climbing `rise` over the turn.
std::vector<eng::Vec3> Carousel(const eng::Vec3& entry, float radius, float rise);

}  // namespace scenes::content
