#pragma once
#include <vector>

#include "platform/fx/Mesh.h"

namespace eng {

// A point of a ribbon: where it runs, which way is across (right) and which way its face
// looks (up). The vectors need not be unit length.
struct RibbonPoint {
    Vec3 position;
    Vec3 right{1.0f, 0.0f, 0.0f};
    Vec3 up{0.0f, 1.0f, 0.0f};
};

// Procedural meshes for the scene's simple shapes. Every mesh is centred as stated, has
// outward normals and the engine's winding (clockwise seen from the front).
namespace MeshBuilder {

// A box of the given size around center, one flat face per side.
Mesh Box(const Vec3& size, const Vec3& center = Vec3(0.0f));
// A wheel: a cylinder around the X axis, centred at the origin, width along X.
Mesh Cylinder(float radius, float width, int segments = 24);
// A flat rectangle in the XZ plane facing +Y, centred at the origin, split into
// subdivisions × subdivisions quads.
Mesh Plane(const Vec2& size, int subdivisions = 1);
// A ramp: base on y = 0 over x in ±size.x/2 and z in ±size.z/2; the top rises along +Z from
// height 0 to size.y, where a vertical back face closes it.
Mesh Wedge(const Vec3& size);
// A flat strip through the points, width wide across each point's right vector, facing its
// up vector. u runs 0..1 across, v is the distance along the points (so textures tile per
// metre). Fewer than two points give an empty mesh.
Mesh Ribbon(const std::vector<RibbonPoint>& points, float width);

}  // namespace MeshBuilder
}  // namespace eng
