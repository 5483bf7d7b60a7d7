#pragma once
#include <string>
#include <vector>

#include "platform/math/Math.h"
#include "scenes/content/ClipLook.h"
#include "scenes/content/PropLook.h"
#include "scenes/content/TrackContent.h"

namespace eng {
class RecordReader;
}

namespace scenes::content {

// How every perform track is made: its deck, banks, marker and pillars.
struct TrackStyle {
    eng::Vec4 colour{1.0f};  // of the deck, which the camera fades while it hides the car
    float deckWidth = 0.0f;
    float railHeight = 0.0f;
    float repeat = 0.0f;       // m of deck per texture repeat
    float bankPerTurn = 0.0f;  // degrees of roll per degree of turn at an anchor
    float maxBank = 0.0f;      // degrees
    eng::Vec3 markerSize{0.0f};
    float pillarSpacing = 0.0f;     // m of deck between supports
    float pillarFromHeight = 0.0f;  // a deck lower than this over the ground stands on none
    float pillarWidth = 0.0f;
    float pillarClearance = 0.0f;  // between a pillar's top and the deck
    float upright = 0.0f;          // least up.y of a deck that stands on pillars
    std::string pillarMaterial;

    void ReadFields(eng::RecordReader& reader);
};

struct BoardGroup {
    float from = 0.0f;  // z of the first board
    int index = 0;      // the multiplier labels' numbering: 1 from X1, 2 from X20
    void ReadFields(eng::RecordReader& reader);
};

// scenes/stunts.json: the stunt show past the drag strip, every place in the frame of the
// "stunts" root, which stands on the ground at the strip's end in the player's lane: x right,
// y up, z on along the race, in metres. The car's origin rides its paths a ride height above
// the surfaces given here.
struct StuntsContent {
    std::vector<MaterialLook> materials;
    RampContent ramp;
    TrackStyle trackStyle;
    std::vector<TrackContent> tracks;  // fast, middle, slow: the jump paths split by ramp speed

    float finishZ = 0.0f;  // where every track comes down onto the run-out
    eng::Vec3 finishMarker{0.0f};
    std::vector<PropLook> finishGate;  // around the finish line; "nova_fx" is the effect of a win

    float runOutFrom = 0.0f;  // the road the car lands on after the finish
    eng::Vec3 runOutSize{0.0f};
    float runOutLift = 0.0f;  // of its top over the ground
    std::string runOutMaterial;

    std::vector<BoardGroup> boardGroups;
    int boardsPerGroup = 0;
    float boardSpacing = 0.0f;  // along z; they stand left and right in turn, left first
    float boardSide = 0.0f;     // from the middle of the road
    float boardHeight = 0.0f;
    eng::Vec3 boardFace{0.0f};
    std::string boardMaterial;
    eng::Vec3 boardLabelAt{0.0f};
    LabelLook boardLabel;

    float coinsFrom = 0.0f;  // one coin every coinStep m before coinsTo
    float coinsTo = 0.0f;
    float coinStep = 0.0f;
    float coinHeight = 0.0f;
    eng::Vec3 coinHit{0.0f};   // the trigger the car bursts it with
    eng::Vec2 coinDisc{0.0f};  // radius and thickness
    std::string coinMaterial;
    ClipLook coinSpin;
    PropLook coinBurst;

    std::vector<PropLook> stands;

    float pathEndZ = 0.0f;
    eng::Vec3 pathEndMarker{0.0f};
    std::vector<PropLook> confetti;  // the cannons, switched on at the path end
    eng::Vec3 marshalAt{0.0f};       // on the ground: the sight line it casts rises into the car
    eng::Vec3 marshalTurn{0.0f};

    void ReadFields(eng::RecordReader& reader);
};

}  // namespace scenes::content
