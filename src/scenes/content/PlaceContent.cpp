#include "scenes/content/PlaceContent.h"

#include "platform/store/RecordReader.h"
#include "scenes/content/ContentFields.h"

namespace scenes::content {
namespace {

using eng::Presence;
using eng::RecordReader;

// Light colours may be brighter than white; the renderer clamps what it draws.
constexpr float MAX_LIGHT = 10.0f;

void ReadLightColour(RecordReader& reader, const char* key, eng::Vec3& colour) {
    Vec3Field(reader, key, colour, Presence::Required);
    for (int i = 0; i < 3; ++i) RequireWithin(reader, key, colour[i], 0.0f, MAX_LIGHT);
}

}  // namespace

void PlaceContent::ReadFields(RecordReader& reader) {
    ColourField(reader, "sky", sky, Presence::Required);
    reader.Object(
        "sun", *this,
        [](PlaceContent& place, RecordReader& sun) {
            Vec3Field(sun, "turn", place.sunTurn, Presence::Required);
            RequireWithin(sun, "turn", glm::length(place.sunTurn), 0.0f, 3600.0f);
            ReadLightColour(sun, "colour", place.sunColour);
            sun.Field("intensity", place.sunIntensity, Presence::Required);
            RequireWithin(sun, "intensity", place.sunIntensity, 0.0f, MAX_LIGHT);
            ReadLightColour(sun, "ambient", place.ambient);
        },
        Presence::Required);
    reader.Object(
        "ground", *this,
        [](PlaceContent& place, RecordReader& ground) {
            Vec2Field(ground, "size", place.groundSize, Presence::Required);
            RequireSize(ground, "size", eng::Vec3(place.groundSize, 1.0f), MAX_METRES);
            Vec3Field(ground, "centre", place.groundCentre, Presence::Required);
            RequireWithin(ground, "centre", glm::length(place.groundCentre), 0.0f, MAX_METRES);
            ColourField(ground, "colour", place.groundColour, Presence::Required);
            ground.Field("subdivisions", place.groundSubdivisions);
            if (place.groundSubdivisions < 1 || place.groundSubdivisions > 64)
                ground.Fail("subdivisions", std::to_string(place.groundSubdivisions) + " is outside 1 to 64");
        },
        Presence::Required);
    reader.Array("materials", materials, &MaterialLook::ReadFields);
    reader.Array("scenery", scenery, &PropLook::ReadFields);
    RequireMaterials(reader, "scenery", scenery, materials);
}

}  // namespace scenes::content
