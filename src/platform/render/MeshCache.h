#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/fx/Mesh.h"

namespace eng {

// GPU copies of meshes, re-uploaded when a mesh's version changes. Entries remember their
// mesh weakly, so a new mesh that happens to reuse a freed one's address is never taken for
// it. A mesh not drawn in a frame leaves the GPU at the end of that frame.
class MeshCache {
public:
    // A run of a long mesh's triangles with a bounding sphere of its own, so the part of a
    // deck out of view is left out while the rest is drawn.
    struct Piece {
        int firstIndex = 0, indexCount = 0;
        Vec3 center{0.0f};
        float radius = 0.0f;
    };
    // Meshes with more than this many indices are cut into pieces of this many.
    static constexpr int PIECE_INDICES = 3 * 1024;

    struct GpuMesh {
        unsigned vao = 0, vertexBuffer = 0, indexBuffer = 0;
        int indexCount = 0;  // zero for a mesh that cannot be drawn
        uint64_t version = 0;
        size_t vertexCount = 0;
        Vec3 center{0.0f};          // of its bounds, local space; transparent draws sort by it
        float radius = 0.0f;        // of the sphere round center that holds every vertex, local space
        std::vector<Piece> pieces;  // empty for a mesh of at most PIECE_INDICES indices
        uint64_t frame = 0;
        std::weak_ptr<const Mesh> owner;
    };

    MeshCache() = default;
    MeshCache(const MeshCache&) = delete;
    MeshCache& operator=(const MeshCache&) = delete;
    ~MeshCache();

    // The uploaded mesh, or null when it has no valid triangles (an index out of range,
    // a count that is not a multiple of three): such a mesh is skipped with a log line.
    const GpuMesh* Get(const MeshHandle& mesh, uint64_t frame);
    void ReleaseUnused(uint64_t frame);
    size_t Size() const { return meshes_.size(); }

private:
    void Upload(const Mesh& mesh, GpuMesh& gpu);
    static void Release(GpuMesh& gpu);

    std::unordered_map<const Mesh*, GpuMesh> meshes_;
};

// Why a mesh cannot be drawn, or empty when it can.
std::string MeshProblem(const Mesh& mesh);

}  // namespace eng
