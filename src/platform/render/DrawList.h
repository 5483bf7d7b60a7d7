#pragma once
#include <array>
#include <string>
#include <variant>
#include <vector>

#include "platform/fx/Mesh.h"
#include "platform/math/Math.h"
#include "platform/ui/Rect.h"

namespace eng {

// Plain per-frame draw lists. An adapter fills them from the scene's cameras, materials,
// mesh renderers, particles, labels and HUD canvas; the renderer reads nothing else.
// World values are in the engine's left-handed convention (X right, Y up, Z forward).

struct CameraDesc {
    Vec3 position{0.0f, 2.0f, -8.0f};
    Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};  // the camera looks along its +Z
    float fieldOfView = 60.0f;              // vertical, degrees
    float nearPlane = 0.3f;
    float farPlane = 1000.0f;
};

struct LightDesc {
    Vec3 direction{0.3f, -1.0f, 0.45f};  // the way the light travels
    Vec3 color{1.0f, 0.96f, 0.9f};
    float intensity = 1.0f;
};

struct FogDesc {
    bool enabled = true;
    Vec3 color{0.72f, 0.82f, 0.93f};
    float start = 60.0f;  // metres from the camera
    float end = 450.0f;
};

struct SkyDesc {
    Vec3 zenith{0.22f, 0.46f, 0.86f};
    Vec3 horizon{0.72f, 0.82f, 0.93f};
    Vec3 ground{0.36f, 0.38f, 0.40f};
};

// Places in PostDesc::intensities, as the post-processing profile orders its effects.
enum PostSlot { POST_COLOR_GRADING = 0, POST_CHROMATIC_ABERRATION = 1, POST_VIGNETTE = 2, POST_LENS_DISTORTION = 3 };

// Colour grading, chromatic aberration and vignette run 0..1; lens distortion -100..100
// (negative bends like a barrel, positive like a pincushion). Zero leaves the picture untouched.
struct PostDesc {
    std::array<float, 4> intensities{};
    Vec3 vignetteColor{0.0f};  // what the screen edges fade to
};

struct MeshDraw {
    MeshHandle mesh;  // shared, so the GPU copy can tell a new mesh from a freed one
    Mat4 model{1.0f};
    Vec4 color{1.0f};  // material colour; alpha used when transparent
    bool transparent = false;
    Vec3 emission{0.0f};  // added after lighting (lamps, glowing signs)
};

// One camera-facing quad of a particle system.
struct ParticleDraw {
    Vec3 position{0.0f};
    float size = 0.5f;  // world units across
    Vec4 color{1.0f};
    float rotation = 0.0f;  // degrees in the screen plane
    bool additive = false;  // fire and sparks glow; smoke blends
};

enum class TextAlign { Left, Center, Right };
enum class TextVAlign { Top, Middle, Bottom };

// A 3D text label: the text lies in the label's local XY plane (X right, Y up) and reads
// from its -Z side, facing a camera that looks along +Z.
struct LabelDraw {
    std::string text;
    Mat4 model{1.0f};
    float height = 1.0f;  // font size in world units
    Vec4 color{1.0f};
    TextAlign align = TextAlign::Center;
    bool bold = true;
};

// HUD rectangles (eng::Rect, shared with the HUD model) are in canvas units: origin at the
// bottom-left corner, X right, Y up, 1080 x 1920 at the reference resolution.

// How a HUD picture is cut by its fill amount. The HUD model's Image::FillMethod has no
// "none" and no vertical fill, so the draw list keeps its own enumeration.
enum class HudFill { None, Horizontal, Vertical, Radial360 };

struct HudQuad {
    Rect rect;
    std::string picture;  // a name of the picture registry; empty draws a plain colour
    Vec4 color{1.0f};
    float alpha = 1.0f;                  // group alpha of the enclosing canvas groups
    float fill = 1.0f;                   // 0..1 of the picture shown
    HudFill fillMethod = HudFill::None;  // horizontal from the left, vertical from the bottom,
                                         // radial clockwise from the top
    float rotation = 0.0f;               // degrees, counter-clockwise about the pivot
    Vec2 pivot{0.5f, 0.5f};              // fraction of the rect
};

struct HudText {
    Rect rect;
    std::string text;        // UTF-8; '\n' breaks lines
    float fontSize = 48.0f;  // canvas units
    Vec4 color{1.0f};
    float alpha = 1.0f;
    TextAlign align = TextAlign::Center;
    TextVAlign valign = TextVAlign::Middle;
    bool bold = false;
    Vec4 outlineColor{0.0f, 0.0f, 0.0f, 0.0f};
    float outlineWidth = 0.0f;  // canvas units, at most about a sixth of the font size
    bool fitWidth = false;      // a line wider than the rect is drawn at a smaller size to fit it
    bool fitBox = false;        // drawn no larger than its lines, wrapped, fit inside the rect
    float rotation = 0.0f;
    Vec2 pivot{0.5f, 0.5f};
};

// Sibling order is draw order, so images and texts share one list.
using HudDraw = std::variant<HudQuad, HudText>;

struct FrameDesc {
    CameraDesc camera;
    LightDesc light;
    Vec3 ambient{0.42f, 0.45f, 0.52f};
    FogDesc fog;
    SkyDesc sky;
    PostDesc post;
    Vec2 canvasReference{1080.0f, 1920.0f};
    std::vector<MeshDraw> meshes;
    std::vector<ParticleDraw> particles;
    std::vector<LabelDraw> labels;
    std::vector<HudDraw> hud;
};

}  // namespace eng
