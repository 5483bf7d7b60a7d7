#pragma once
#include <string>
#include <vector>

#include "platform/math/Math.h"
#include "scenes/content/PropLook.h"

namespace eng {
class RecordReader;
}

namespace scenes::content {

// One place a race is held: the sky behind everything and the fog over the distance, the sun,
// the ground under everything, and the scenery standing on it.
struct PlaceContent {
    std::string name;
    std::vector<int> levels;  // the level ids raced here
    eng::Vec3 zenith{0.0f};   // the sky straight up, at the horizon and below it
    eng::Vec3 horizon{0.0f};
    eng::Vec3 below{0.0f};
    eng::Vec3 fogColour{0.0f};
    float fogFrom = 0.0f;  // m from the camera where the fog begins, and where it hides everything
    float fogTo = 0.0f;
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

// scenes/place.json: every place, each naming the levels raced there.
struct PlacesContent {
    std::vector<PlaceContent> places;

    void ReadFields(eng::RecordReader& reader);
    // The place that names the level id, else the first.
    const PlaceContent& For(int level) const;
};

}  // namespace scenes::content
