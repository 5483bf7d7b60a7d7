/*
 * Reads the looks of the cars, then the player's car and the computer's, which refer to those
 * looks by name. CarsContent::ReadFields drives it, handing nested objects and array elements to
 * their own ReadFields, and names are checked once the lists they point into have been read. A
 * value out of range or a name that matches nothing goes to the reader's Fail under its key.
 * LookOf and LookFor, at the end, lean on those checks and work on the filled record.
 */
#include "scenes/content/CarsContent.h"

#include <algorithm>

#include "platform/store/RecordReader.h"
#include "scenes/content/ContentFields.h"

namespace scenes::content {
namespace {

using eng::Presence;
using eng::RecordReader;

// What the car controller and the gear model play and switch by name.
constexpr const char* BODY_CLIPS[] = {"car_run", "car_explotion", "car_Landing"};
constexpr const char* PIVOT_CLIPS[] = {"car_drift"};
// Each of these must be in the file's effects; further ones are accepted, since only missing names
// are looked for.
constexpr const char* EFFECTS[] = {"Bomb",       "TailFx",     "TailFx1",   "TailFx2",  "HoodFx",    "LightFx",
                                   "ConfettiFx", "DustParent", "WheelDust", "PathDust", "DustStorm", "WindLines"};
constexpr float MAX_MASS = 100000.0f;  // kg
constexpr float MAX_FORCE = 100000.0f;
constexpr size_t WHEEL_COUNT = 4;

// Works on any record with a `name` of its own, so clips, looks and materials share it. The match
// is exact, case included.
template <class Named>
bool Holds(const std::vector<Named>& records, const std::string& name) {
    return std::any_of(records.begin(), records.end(), [&](const Named& r) { return r.name == name; });
}

// N is deduced from the table, so a name added there is checked with no other change. Extra clips
// in the file pass.
template <size_t N>
void RequireClips(const RecordReader& reader, const char* key, const std::vector<ClipLook>& clips,
                  const char* const (&names)[N]) {
    for (const char* name : names)
        if (!Holds(clips, name)) reader.Fail(key, "has no clip \"" + std::string(name) + "\"");
}

void RequireLook(const RecordReader& reader, const std::vector<CarLook>& looks, const char* key,
                 const std::string& name) {
    if (!Holds(looks, name)) reader.Fail(key, "\"" + name + "\" is not one of the looks");
}

}  // namespace

void CarLook::Wheels::ReadFields(RecordReader& reader) {
    LengthField(reader, "radius", radius);
    // LengthField has already set the lower bound; this brings the upper one down from MAX_METRES
    // to 10 m.
    RequireWithin(reader, "radius", radius, 0.0f, 10.0f);
    LengthField(reader, "width", width);
    // The back pair starts as a copy of the front, so this must come after the front's fields and
    // before "rear": a radius of 0.35 with no "rear" gives a rearRadius of 0.35. A "rear" that is
    // given needs both its numbers.
    rearRadius = radius;
    rearWidth = width;
    reader.Object("rear", *this, [](Wheels& wheels, RecordReader& rear) {
        LengthField(rear, "radius", wheels.rearRadius);
        RequireWithin(rear, "radius", wheels.rearRadius, 0.0f, 10.0f);
        LengthField(rear, "width", wheels.rearWidth);
    });
    reader.Field("material", material, Presence::Required);
    reader.Field("rim", rim);
    Vec3ListField(reader, "places", places, Presence::Required);
    if (places.size() != WHEEL_COUNT)
        reader.Fail("places", "has " + std::to_string(places.size()) + " wheels, needs 4");
    // Bounds the straight distance from the car's origin, not each coordinate by itself.
    for (size_t i = 0; i < places.size(); ++i)
        RequireWithin(reader, "places", glm::length(places[i]), 0.0f, MAX_METRES);
}

void CarLook::ReadFields(RecordReader& reader) {
    reader.Field("name", name, Presence::Required);
    reader.Field("floor", floor);
    RequireWithin(reader, "floor", floor, -10.0f, 10.0f);
    reader.Array("materials", materials, &MaterialLook::ReadFields, Presence::Required);
    reader.Array("parts", parts, &PropLook::ReadFields, Presence::Required);
    reader.Object("wheels", wheels, &Wheels::ReadFields, Presence::Required);
    // Both lists must be read by now, as the parts name their materials by string.
    RequireMaterials(reader, "parts", parts, materials);
    if (!Holds(materials, wheels.material))
        reader.Fail("wheels.material", "\"" + wheels.material + "\" is not one of the look's materials");
    // An empty rim stands for no hub material, so only a name that was given is looked up.
    if (!wheels.rim.empty() && !Holds(materials, wheels.rim))
        reader.Fail("wheels.rim", "\"" + wheels.rim + "\" is not one of the look's materials");
}

void CarEffectLook::ReadFields(RecordReader& reader) {
    // The same reader is passed on, so the prop's fields sit beside "fromRoad" in one object, not
    // in a nested one.
    prop.ReadFields(reader);
    reader.Field("fromRoad", fromRoad);
    if (!prop.emits) reader.Fail("particles", "missing (an effect needs its particles)");
}

void PlayerCarContent::ReadFields(RecordReader& reader) {
    reader.Field("look", look, Presence::Required);
    reader.Field("mass", mass, Presence::Required);
    // The floor of 1 kg keeps the mass away from zero, while force and drag may be 0.
    RequireWithin(reader, "mass", mass, 1.0f, MAX_MASS);
    reader.Field("force", force, Presence::Required);
    RequireWithin(reader, "force", force, 0.0f, MAX_FORCE);
    reader.Field("drag", drag, Presence::Required);
    RequireWithin(reader, "drag", drag, 0.0f, 100.0f);
    reader.Object(
        "cabinCollider", *this,
        [](PlayerCarContent& car, RecordReader& cabin) {
            Vec3Field(cabin, "centre", car.cabinCentre, Presence::Required);
            RequireWithin(cabin, "centre", glm::length(car.cabinCentre), 0.0f, 100.0f);
            Vec3Field(cabin, "size", car.cabinSize, Presence::Required);
            RequireSize(cabin, "size", car.cabinSize, 100.0f);
        },
        Presence::Required);
    reader.Array("bodyClips", bodyClips, &ClipLook::ReadFields, Presence::Required);
    RequireClips(reader, "bodyClips", bodyClips, BODY_CLIPS);
    reader.Array("pivotClips", pivotClips, &ClipLook::ReadFields, Presence::Required);
    RequireClips(reader, "pivotClips", pivotClips, PIVOT_CLIPS);
    reader.Array("effects", effects, &CarEffectLook::ReadFields, Presence::Required);
    for (const char* name : EFFECTS) {
        // An effect's name lies inside its `prop`, so Holds, which wants it on the record itself,
        // does not fit here.
        const auto named = [&](const CarEffectLook& e) { return e.prop.name == name; };
        if (std::none_of(effects.begin(), effects.end(), named))
            reader.Fail("effects", "has no effect \"" + std::string(name) + "\"");
    }
    reader.Object(
        "wheelPrint", *this,
        [](PlayerCarContent& car, RecordReader& print) {
            Vec2Field(print, "size", car.printSize, Presence::Required);
            // RequireSize checks three parts; the 1.0 fills the third and lies within the bounds,
            // so only the strip's own two numbers can fail.
            RequireSize(print, "size", eng::Vec3(car.printSize, 1.0f), 100.0f);
            OffsetField(print, "height", car.printHeight);
            OffsetField(print, "behind", car.printBehind);
            ColourField(print, "colour", car.printColour, Presence::Required);
        },
        Presence::Required);
}

void OpponentContent::ReadFields(RecordReader& reader) {
    reader.Field("look", look, Presence::Required);
    LengthField(reader, "length", length);
}

void CarsContent::ReadFields(RecordReader& reader) {
    reader.Array("looks", looks, &CarLook::ReadFields, Presence::Required);
    reader.Object("player", player, &PlayerCarContent::ReadFields, Presence::Required);
    reader.Object("opponent", opponent, &OpponentContent::ReadFields, Presence::Required);
    // These checks compare records read separately, so they come after all three and use dotted
    // keys to point into the nested objects.
    RequireLook(reader, looks, "player.look", player.look);
    RequireLook(reader, looks, "opponent.look", opponent.look);
    // Only the names are compared: two looks with the same contents under different names pass.
    if (opponent.look == player.look)
        reader.Fail("opponent.look", "\"" + opponent.look + "\" is the player's look too; the two cars must differ");
}

// Finds the material of the first part by name, so the order of `parts` matters. White covers both
// a car without parts and a material name that is not found.
eng::Vec4 CarLook::Paint() const {
    if (parts.empty()) return eng::Vec4(1.0f);
    const std::string& name = parts.front().shape.material;
    const auto material =
        std::find_if(materials.begin(), materials.end(), [&](const MaterialLook& m) { return m.name == name; });
    return material == materials.end() ? eng::Vec4(1.0f) : material->colour;
}

// The name must be held by `looks`, as there is no fallback here; ReadFields makes sure of it for
// player.look and opponent.look. The reference points into `looks` and lasts only while that
// vector is left alone.
const CarLook& CarsContent::LookOf(const std::string& name) const {
    return *std::find_if(looks.begin(), looks.end(), [&](const CarLook& look) { return look.name == name; });
}

// `car` may be any name, but `fallback` reaches LookOf as it is and must be held by `looks`.
const CarLook& CarsContent::LookFor(const std::string& car, const std::string& fallback) const {
    return LookOf(Holds(looks, car) ? car : fallback);
}

}  // namespace scenes::content
