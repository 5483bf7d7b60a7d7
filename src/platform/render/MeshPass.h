#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/render/MeshCache.h"
#include "platform/render/MeshInstance.h"
#include "platform/render/SceneView.h"
#include "platform/render/ShaderProgram.h"

namespace eng {

// Lit meshes: the opaque ones first, then the transparent ones from back to front. The copies
// of one mesh are drawn together in one instanced draw (opaque ones wherever they stand in the
// list, transparent ones where they follow each other in depth order), and the pieces of a
// long mesh that lie out of view are left out.
class MeshPass {
public:
    MeshPass() = default;
    MeshPass(const MeshPass&) = delete;
    MeshPass& operator=(const MeshPass&) = delete;
    ~MeshPass();

    bool Init(std::string* error);
    void DrawOpaque(const FrameDesc& frame, const SceneView& view, RenderStats& stats);
    void DrawTransparent(const FrameDesc& frame, const SceneView& view, RenderStats& stats);
    // Called once the frame is drawn: meshes not drawn in it leave the GPU.
    void EndFrame() { cache_.ReleaseUnused(frame_++); }
    const MeshCache& Cache() const { return cache_; }

private:
    // Consecutive instances of one mesh facing one way.
    struct Batch {
        const MeshCache::GpuMesh* gpu = nullptr;
        bool mirrored = false;
        size_t first = 0, count = 0;
    };

    void SetFrameUniforms(const FrameDesc& frame, const SceneView& view);
    // The mesh of the draw if it is to be drawn, else null (counted as culled when out of view).
    const MeshCache::GpuMesh* Visible(const MeshDraw& draw, const SceneView& view, RenderStats& stats);
    void Add(const MeshDraw& draw, const MeshCache::GpuMesh& gpu);
    void DrawBatches(const SceneView& view, RenderStats& stats);
    void DrawPieces(const Batch& batch, const SceneView& view, RenderStats& stats);

    ShaderProgram program_;
    MeshCache cache_;
    uint64_t frame_ = 1;
    unsigned instanceBuffer_ = 0;
    std::vector<std::pair<float, size_t>> order_;     // transparent draws by depth
    std::vector<std::pair<size_t, size_t>> grouped_;  // opaque draws by their mesh's group
    std::unordered_map<uintptr_t, size_t> groups_;    // mesh and facing -> group
    std::vector<MeshInstance> instances_;
    std::vector<Batch> batches_;
};

// Whether no part of a sphere (center and radius in the model's space) can reach the screen:
// placed by the model matrix, it lies wholly outside one of the view's six clip planes.
bool OutsideView(const Mat4& model, const Vec3& center, float radius, const SceneView& view);

}  // namespace eng
