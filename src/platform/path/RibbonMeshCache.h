#pragma once
#include "platform/fx/MeshRenderer.h"
#include "platform/path/RibbonMesh.h"

namespace eng {

// Track ribbons made once per content: a maker for a mesh renderer that, at the first draw,
// hands out the ribbon already made from the same samples, placed the same way, with the same
// cross-section (a scene built again lays the same tracks), or makes it. The path's samples are
// taken now, so the mesh is the one RibbonMesh::Build would give at this moment. The last
// KEPT ribbons made stay alive for the next build of the scene.
class RibbonMeshCache {
public:
    static constexpr size_t KEPT = 8;

    static MeshMaker Maker(const BezierPath& path, const RibbonShape& shape);
    static size_t KeptMeshes();
};

}  // namespace eng
