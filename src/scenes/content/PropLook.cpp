/*
 * Turns the records of a scene file into materials and a tree of props, and refuses values outside
 * fixed limits while it reads. PropLook::ReadFields is the hub: it reads the prop's own place,
 * hands the same reader to its shape, opens nested records for label and particles, then calls
 * itself for the children. Materials are matched by name in a separate pass, RequireMaterials,
 * which the owner of the lists runs once both the props and the materials are read. The code
 * relies on Fail not returning, since no check has a path for carrying on after it.
 */
#include "scenes/content/PropLook.h"

#include <algorithm>

#include "platform/store/RecordReader.h"
#include "scenes/content/ContentFields.h"

namespace scenes::content {
namespace {

using eng::RecordReader;

// The failure messages spell out 64, 5000 and the nesting depth of 4 as text, so a new limit here
// needs the same change there.
constexpr int MAX_SUBDIVISIONS = 64;
constexpr int MAX_PARTICLES = 5000;
constexpr float MAX_PARTICLE_SPEED = 1000.0f;  // m/s
constexpr float MAX_SECONDS = 60.0f;
constexpr float MAX_RATE = 1000.0f;    // particles per second
constexpr float MAX_GRAVITY = 100.0f;  // times the world's
constexpr size_t MAX_DEPTH = 4;        // props within props

// Ties the key that names a shape to its kind and to how many numbers its size takes, so a new
// shape with two or three numbers needs only a row in the table.
struct ShapeKey {
    const char* key;
    ShapeKind kind;
    size_t numbers;
};
constexpr ShapeKey SHAPE_KEYS[] = {{"box", ShapeKind::Box, 3},
                                   {"wedge", ShapeKind::Wedge, 3},
                                   {"cylinder", ShapeKind::Cylinder, 2},
                                   {"plane", ShapeKind::Plane, 2}};

// Counts how many children lists enclose the record being read, taken from the reader's path. A
// path holding "children[2].children[0]" gives 2, and a prop outside such a list gives 0. It
// depends on the key being spelled "children".
size_t Depth(const RecordReader& reader) {
    const std::string path = reader.PathOf("");
    size_t depth = 0;
    for (size_t at = path.find("children["); at != std::string::npos; at = path.find("children[", at + 1)) ++depth;
    return depth;
}

// Sizes of two numbers fill x and y and get 1 as z, so that one size check serves all shapes. A
// cylinder of [0.4, 0.2] becomes (0.4, 0.2, 1), where the 1 is only filler.
void ReadSize(RecordReader& reader, const ShapeKey& shape, eng::Vec3& size) {
    if (shape.numbers == 3) {
        Vec3Field(reader, shape.key, size);
    } else {
        eng::Vec2 flat{0.0f};
        Vec2Field(reader, shape.key, flat);
        size = eng::Vec3(flat, 1.0f);
    }
    RequireSize(reader, shape.key, size, MAX_METRES);
}

// Works in a pair with RequireMaterials: this one checks a single prop's shape, the other walks a
// list and comes back here for each entry. The path grows on the way down, as in
// "stands[1].children[0].material", so a failure points at the exact prop. A prop without a shape
// names no material and is passed over, but its children are still checked.
void RequirePropMaterials(const RecordReader& reader, const std::string& at, const PropLook& prop,
                          const std::vector<MaterialLook>& materials) {
    if (prop.shape.kind != ShapeKind::None) {
        const auto named = [&](const MaterialLook& m) { return m.name == prop.shape.material; };
        if (std::none_of(materials.begin(), materials.end(), named))
            reader.Fail(at + ".material", "\"" + prop.shape.material + "\" is not one of the file's materials");
    }
    RequireMaterials(reader, at + ".children", prop.children, materials);
}

}  // namespace

void MaterialLook::ReadFields(RecordReader& reader) {
    reader.Field("name", name, eng::Presence::Required);
    ColourField(reader, "colour", colour, eng::Presence::Required);
    Vec3Field(reader, "glow", glow);
    for (int i = 0; i < 3; ++i) RequireWithin(reader, "glow", glow[i], 0.0f, 1.0f);
}

// Reads from the prop's own record, so "box" or "plane" sits beside the prop's "name" and not in a
// record of its own.
void ShapeLook::ReadFields(RecordReader& reader) {
    for (const ShapeKey& shape : SHAPE_KEYS) {
        if (!reader.Has(shape.key)) continue;
        // A kind already set means an earlier key of the table was present too. With both "box"
        // and "plane" in the record, the box is read first and the failure names "plane".
        if (kind != ShapeKind::None) reader.Fail(shape.key, "a prop has one shape at most");
        kind = shape.kind;
        ReadSize(reader, shape, size);
    }
    // A prop may be a bare parent or carry only a label or particles, so a missing shape is no
    // error and the material is required only past this point.
    if (kind == ShapeKind::None) return;
    reader.Field("material", material, eng::Presence::Required);
    Vec3Field(reader, "centre", centre);
    RequireWithin(reader, "centre", glm::length(centre), 0.0f, MAX_METRES);
    reader.Field("subdivisions", subdivisions);
    if (subdivisions < 1 || subdivisions > MAX_SUBDIVISIONS)
        reader.Fail("subdivisions", std::to_string(subdivisions) + " is outside 1 to 64");
}

void LabelLook::ReadFields(RecordReader& reader) {
    reader.Field("text", text, eng::Presence::Required);
    ColourField(reader, "colour", colour);
    reader.Field("size", size);
    RequireWithin(reader, "size", size, 0.01f, 100.0f);
    std::string faces = "camera";
    reader.Field("facing", faces);
    if (faces != "camera" && faces != "fixed") reader.Fail("facing", "\"" + faces + "\" is neither camera nor fixed");
    facing = faces == "fixed" ? LabelFacingLook::Fixed : LabelFacingLook::Camera;
}

// The range checks run whether or not a key was given, so the defaults in the header must lie
// within these limits as well.
void ParticleLook::ReadFields(RecordReader& reader) {
    const std::pair<const char*, float*> seconds[] = {{"duration", &duration}, {"lifetime", &lifetime}};
    for (const auto& [key, value] : seconds) {
        reader.Field(key, *value);
        // The lower bound keeps both times above zero, so neither a duration nor a lifetime can be
        // 0.
        RequireWithin(reader, key, *value, 0.001f, MAX_SECONDS);
    }
    reader.Field("looping", looping);
    reader.Field("speed", speed);
    RequireWithin(reader, "speed", speed, -MAX_PARTICLE_SPEED, MAX_PARTICLE_SPEED);
    ColourField(reader, "colour", colour);
    reader.Field("size", size);
    RequireWithin(reader, "size", size, 0.0f, 100.0f);
    reader.Field("rate", rate);
    RequireWithin(reader, "rate", rate, 0.0f, MAX_RATE);
    reader.Field("burst", burst);
    reader.Field("maxParticles", maxParticles);
    for (const auto& [key, count] : {std::pair<const char*, int>{"burst", burst}, {"maxParticles", maxParticles}})
        if (count < 0 || count > MAX_PARTICLES) reader.Fail(key, std::to_string(count) + " is outside 0 to 5000");
    reader.Field("gravity", gravity);
    RequireWithin(reader, "gravity", gravity, -MAX_GRAVITY, MAX_GRAVITY);
    reader.Field("cone", cone);
    RequireWithin(reader, "cone", cone, 0.0f, 180.0f);
    reader.Field("radius", radius);
    RequireWithin(reader, "radius", radius, 0.0f, 100.0f);
}

void PropLook::ReadFields(RecordReader& reader) {
    reader.Field("name", name, eng::Presence::Required);
    Vec3Field(reader, "at", at);
    RequireWithin(reader, "at", glm::length(at), 0.0f, MAX_METRES);
    // Presence is kept apart from the value, because a turn of [0, 0, 0] written in the file would
    // otherwise look the same as no turn at all.
    turned = reader.Has("turn");
    Vec3Field(reader, "turn", turn);
    // Limits the length of the three angles taken as a vector: 3600 allows ten full turns about a
    // single axis.
    RequireWithin(reader, "turn", glm::length(turn), 0.0f, 3600.0f);
    reader.Field("active", active);
    shape.ReadFields(reader);
    labelled = reader.Has("label");
    reader.Object("label", label, &LabelLook::ReadFields);
    emits = reader.Has("particles");
    reader.Object("particles", particles, &ParticleLook::ReadFields);
    // Must come before the children are read, as it is what bounds the recursion. A prop outside
    // any children list has depth 0 and may have children; one four lists down has depth 4 and may
    // not.
    if (reader.Has("children") && Depth(reader) >= MAX_DEPTH) reader.Fail("children", "props nest 4 deep at most");
    reader.Array("children", children, &PropLook::ReadFields);
}

// Looks at the given list only and not into children. The pointer refers to an element of that
// list, so it is good only while the list lives and is not changed.
const PropLook* PropLook::Find(const std::vector<PropLook>& props, const std::string& name) {
    const auto found = std::find_if(props.begin(), props.end(), [&](const PropLook& p) { return p.name == name; });
    return found == props.end() ? nullptr : &*found;
}

void RequireMaterials(const RecordReader& reader, const std::string& key, const std::vector<PropLook>& props,
                      const std::vector<MaterialLook>& materials) {
    for (size_t i = 0; i < props.size(); ++i)
        RequirePropMaterials(reader, key + "[" + std::to_string(i) + "]", props[i], materials);
}

}  // namespace scenes::content
