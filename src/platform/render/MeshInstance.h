#pragma once
#include "platform/math/Math.h"

namespace eng {

// What the mesh shader reads once per drawn copy of a mesh, so the copies of one mesh (the
// pillars, the boards, the coins) go to the GPU in one instanced draw. Attribute locations 2
// to 10 of the mesh shader; 0 and 1 are the mesh's own positions and normals.
struct MeshInstance {
    Mat4 model{1.0f};
    glm::mat3 normalMatrix{1.0f};
    Vec4 color{1.0f};
    Vec3 emission{0.0f};
};

// Marks the instance attributes of the bound vertex array as advancing once per instance.
void EnableInstanceAttributes();
// Points the bound vertex array's instance attributes at the bound array buffer, from its
// instance `first` on: OpenGL ES 3.0 has no base instance, so each batch points them anew.
void PointInstanceAttributes(size_t first);

}  // namespace eng
