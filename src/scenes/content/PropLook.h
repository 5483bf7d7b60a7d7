#pragma once
#include <string>
#include <vector>

#include "platform/math/Math.h"

namespace eng {
class RecordReader;
}

namespace scenes::content {

// A flat colour under a name; every shape of a file that names it shares it. A `glow` is
// light of its own, [r, g, b] added after lighting, for lamps and lit windows.
struct MaterialLook {
    std::string name;
    eng::Vec4 colour{1.0f};
    eng::Vec3 glow{0.0f};

    void ReadFields(eng::RecordReader& reader);
};

enum class ShapeKind { None, Box, Wedge, Cylinder, Plane };

// One of the engine's simple meshes, in metres, given by the key that names it:
// "box" [width, height, length] around "centre"; "wedge" [width, height, length] rising along
// +Z; "cylinder" [radius, width] about the X axis; "plane" [width, length] facing up, split
// into "subdivisions" squares a side.
struct ShapeLook {
    ShapeKind kind = ShapeKind::None;
    eng::Vec3 size{0.0f};
    eng::Vec3 centre{0.0f};
    int subdivisions = 1;
    std::string material;  // a name of the file's materials

    void ReadFields(eng::RecordReader& reader);
};

enum class LabelFacingLook { Camera, Fixed };

// A line of text in the world: "size" is its line height in metres.
struct LabelLook {
    std::string text;
    eng::Vec4 colour{1.0f};
    float size = 1.0f;
    LabelFacingLook facing = LabelFacingLook::Camera;

    void ReadFields(eng::RecordReader& reader);
};

// A particle effect, field by field as the engine's particle system has them; "burst" is a
// number of particles thrown at once when it starts (0: none).
struct ParticleLook {
    float duration = 5.0f;
    bool looping = true;
    float speed = 5.0f;  // m/s along the object's +Z
    eng::Vec4 colour{1.0f};
    float size = 1.0f;      // m
    float lifetime = 5.0f;  // s
    float rate = 10.0f;     // particles per second
    int burst = 0;
    float gravity = 0.0f;  // multiple of the world's gravity
    float cone = 25.0f;    // half-angle, degrees
    float radius = 0.0f;   // m of the sphere they start in
    int maxParticles = 1000;

    void ReadFields(eng::RecordReader& reader);
};

// A scene object of the scene files: where it stands in its parent (metres; "turn" in degrees
// about Z, then X, then Y), and what it carries: a shape, a text label, a particle effect,
// children of its own.
struct PropLook {
    std::string name;
    eng::Vec3 at{0.0f};
    bool turned = false;
    eng::Vec3 turn{0.0f};
    bool active = true;
    ShapeLook shape;
    bool labelled = false;
    LabelLook label;
    bool emits = false;
    ParticleLook particles;
    std::vector<PropLook> children;

    void ReadFields(eng::RecordReader& reader);
    // The first of `props` with that name, else null.
    static const PropLook* Find(const std::vector<PropLook>& props, const std::string& name);
};

// Each shape's material must be one of `materials` (the key path is where `props` sit).
void RequireMaterials(const eng::RecordReader& reader, const std::string& key, const std::vector<PropLook>& props,
                      const std::vector<MaterialLook>& materials);

}  // namespace scenes::content
