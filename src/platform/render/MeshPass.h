#pragma once
#include <string>
#include <vector>

#include "platform/render/MeshCache.h"
#include "platform/render/SceneView.h"
#include "platform/render/ShaderProgram.h"

namespace eng {

// Lit meshes: the opaque ones first, then the transparent ones from back to front.
class MeshPass {
public:
    bool Init(std::string* error);
    void DrawOpaque(const FrameDesc& frame, const SceneView& view, RenderStats& stats);
    void DrawTransparent(const FrameDesc& frame, const SceneView& view, RenderStats& stats);
    // Called once the frame is drawn: meshes not drawn in it leave the GPU.
    void EndFrame() { cache_.ReleaseUnused(frame_++); }
    const MeshCache& Cache() const { return cache_; }

private:
    void SetFrameUniforms(const FrameDesc& frame, const SceneView& view);
    void DrawOne(const MeshDraw& draw, const MeshCache::GpuMesh& gpu, RenderStats& stats);
    static bool OutsideView(const MeshDraw& draw, const MeshCache::GpuMesh& gpu, const SceneView& view);

    ShaderProgram program_;
    MeshCache cache_;
    uint64_t frame_ = 1;
    std::vector<std::pair<float, size_t>> order_;
};

}  // namespace eng
