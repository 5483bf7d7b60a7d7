#pragma once
#include <vector>

#include "platform/math/Math.h"
#include "scenes/content/PropLook.h"

namespace eng {
class RecordReader;
}

namespace scenes::content {

// Where the race is held (scenes/place.json): the sky the camera clears to, the sun, the
// ground under everything, and the scenery standing on it.
struct PlaceContent {
    eng::Vec4 sky{0.0f, 0.0f, 0.0f, 1.0f};
    eng::Vec3 sunTurn{0.0f};  // degrees; the sun shines along the turned +Z
    eng::Vec3 sunColour{1.0f};
    float sunIntensity = 1.0f;
    eng::Vec3 ambient{0.0f};
    eng::Vec2 groundSize{0.0f};  // m across (x) and along the race (z)
    eng::Vec3 groundCentre{0.0f};
    eng::Vec4 groundColour{1.0f};
    int groundSubdivisions = 1;
    std::vector<MaterialLook> materials;  // of the scenery
    std::vector<PropLook> scenery;        // in the world's frame: the start line at the origin

    void ReadFields(eng::RecordReader& reader);
};

}  // namespace scenes::content
