#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/math/Math.h"

namespace eng {

// Triangle mesh data shared by the procedural builders, the mesh renderer and the GPU.
// Positions and normals are in the object's local space; triangles wind clockwise seen from
// the front in our left-handed world.
struct Mesh {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    std::vector<uint32_t> indices;
    // Bumped whenever the data changes, so the renderer knows to upload it again.
    uint64_t version = 1;
};

using MeshHandle = std::shared_ptr<const Mesh>;

}  // namespace eng
