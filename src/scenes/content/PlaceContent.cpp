/*
 * Reads the places a race can be held in and picks the one for a level. PlacesContent::ReadFields
 * loads each through PlaceContent::ReadFields, which gives sky, fog, sun and ground to helpers
 * that write straight into the flat PlaceContent. It then checks that there is at least one place
 * and that no level is named twice, which lets PlacesContent::For give one clear answer.
 */
#include "scenes/content/PlaceContent.h"

#include <algorithm>
#include <set>

#include "platform/store/RecordReader.h"
#include "scenes/content/ContentFields.h"

namespace scenes::content {
namespace {

using eng::Presence;
using eng::RecordReader;

// Light colours may be brighter than white; the renderer clamps what it draws.
constexpr float MAX_LIGHT = 10.0f;

// The limit holds for each channel by itself, and 0 is allowed.
void ReadLightColour(RecordReader& reader, const char* key, eng::Vec3& colour) {
    Vec3Field(reader, key, colour, Presence::Required);
    for (int i = 0; i < 3; ++i) RequireWithin(reader, key, colour[i], 0.0f, MAX_LIGHT);
}

// A colour of the air, [r, g, b] from 0 to 1.
void ReadAirColour(RecordReader& reader, const char* key, eng::Vec3& colour) {
    Vec3Field(reader, key, colour, Presence::Required);
    for (int i = 0; i < 3; ++i) RequireWithin(reader, key, colour[i], 0.0f, 1.0f);
}

void ReadSky(PlaceContent& place, RecordReader& sky) {
    ReadAirColour(sky, "zenith", place.zenith);
    ReadAirColour(sky, "horizon", place.horizon);
    ReadAirColour(sky, "below", place.below);
}

void ReadFog(PlaceContent& place, RecordReader& fog) {
    ReadAirColour(fog, "colour", place.fogColour);
    OffsetField(fog, "from", place.fogFrom);
    LengthField(fog, "to", place.fogTo);
    // Comes after "to" has been read, since that is the upper bound: with a "to" of 400, "from"
    // may be 0 to 400. OffsetField alone would let it be negative.
    RequireWithin(fog, "from", place.fogFrom, 0.0f, place.fogTo);
}

void ReadSun(PlaceContent& place, RecordReader& sun) {
    Vec3Field(sun, "turn", place.sunTurn, Presence::Required);
    // Bounds the length of the three angles taken together, so a turn about a single axis may
    // reach 3600 degrees, ten full circles.
    RequireWithin(sun, "turn", glm::length(place.sunTurn), 0.0f, 3600.0f);
    ReadLightColour(sun, "colour", place.sunColour);
    sun.Field("intensity", place.sunIntensity, Presence::Required);
    RequireWithin(sun, "intensity", place.sunIntensity, 0.0f, MAX_LIGHT);
    ReadLightColour(sun, "ambient", place.ambient);
}

void ReadGround(PlaceContent& place, RecordReader& ground) {
    Vec2Field(ground, "size", place.groundSize, Presence::Required);
    // The 1.0 only fills the third part RequireSize looks at; the ground has two.
    RequireSize(ground, "size", eng::Vec3(place.groundSize, 1.0f), MAX_METRES);
    Vec3Field(ground, "centre", place.groundCentre, Presence::Required);
    RequireWithin(ground, "centre", glm::length(place.groundCentre), 0.0f, MAX_METRES);
    ColourField(ground, "colour", place.groundColour, Presence::Required);
    // May be left out: the default of 1 then stands and passes the check below.
    ground.Field("subdivisions", place.groundSubdivisions);
    if (place.groundSubdivisions < 1 || place.groundSubdivisions > 64)
        ground.Fail("subdivisions", std::to_string(place.groundSubdivisions) + " is outside 1 to 64");
}

}  // namespace

void PlaceContent::ReadFields(RecordReader& reader) {
    reader.Field("name", name, Presence::Required);
    // A place may name no level; For then reaches it only when it is the first in the list.
    reader.Field("levels", levels);
    reader.Object("sky", *this, &ReadSky, Presence::Required);
    reader.Object("fog", *this, &ReadFog, Presence::Required);
    reader.Object("sun", *this, &ReadSun, Presence::Required);
    reader.Object("ground", *this, &ReadGround, Presence::Required);
    reader.Array("materials", materials, &MaterialLook::ReadFields);
    reader.Array("scenery", scenery, &PropLook::ReadFields);
    // Needs both lists read, as the scenery names its materials by string.
    RequireMaterials(reader, "scenery", scenery, materials);
}

void PlacesContent::ReadFields(RecordReader& reader) {
    reader.Array("places", places, &PlaceContent::ReadFields, Presence::Required);
    if (places.empty()) reader.Fail("places", "is empty (a race needs a place)");
    // One set spans all the places, so levels [1, 2] in one and [2, 3] in the next fail on the
    // second 2.
    std::set<int> named;
    for (const PlaceContent& place : places)
        for (int level : place.levels)
            if (!named.insert(level).second)
                reader.Fail("places", "level " + std::to_string(level) + " is named by two places");
}

// The order in the file matters, as the first place serves the levels nobody names: with A holding
// [1, 2] and B holding [3], level 3 gives B and level 9 gives A. `places` must not be empty, which
// ReadFields checks, and the reference lasts only while that vector is unchanged.
const PlaceContent& PlacesContent::For(int level) const {
    const auto names = [&](const PlaceContent& place) {
        return std::find(place.levels.begin(), place.levels.end(), level) != place.levels.end();
    };
    const auto found = std::find_if(places.begin(), places.end(), names);
    return found != places.end() ? *found : places.front();
}

}  // namespace scenes::content
