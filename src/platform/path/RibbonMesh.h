#pragma once
#include "platform/fx/Mesh.h"
#include "platform/path/BezierPath.h"

namespace eng {

// The cross-section of a track laid along a path.
struct RibbonShape {
    float width = 4.0f;
    // Height of a wall along each edge; 0 for none. Walls show both faces.
    float wallHeight = 0.0f;
    // Metres of path per repeat of the texture along it.
    float uvLength = 4.0f;
};

// A strip along a path, centred on it and lying flat in the path's frame (so it banks with
// the roll), one row of vertices per path sample. The mesh is in the path object's local
// space, ready for a renderer on that object. U runs across the strip from 0 to 1, V along it.
class RibbonMesh {
public:
    static Mesh Build(const BezierPath& path, const RibbonShape& shape);
    // The same from samples, with the transform from world space into the mesh's space.
    static Mesh Build(const SampledPath& sampled, const Mat4& toLocal, const RibbonShape& shape);
};

}  // namespace eng
