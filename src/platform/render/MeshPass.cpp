#include "platform/render/MeshPass.h"

#include <algorithm>

#include "platform/render/Gl.h"
#include "platform/render/Shaders.h"

namespace eng {

bool MeshPass::Init(std::string* error) {
    const ShaderSource& source = FindShaderSource("mesh");
    return program_.Build(source.name, source.vertex, source.fragment, error);
}

void MeshPass::SetFrameUniforms(const FrameDesc& frame, const SceneView& view) {
    program_.Use();
    program_.Set("u_viewProj", view.viewProj);
    program_.Set("u_lightDir", glm::normalize(frame.light.direction));
    program_.Set("u_lightColor", frame.light.color * frame.light.intensity);
    program_.Set("u_ambient", frame.ambient);
    program_.Set("u_groundAmbient", frame.ambient * 0.55f + frame.sky.ground * 0.15f);
    program_.Set("u_cameraPos", view.position);
    program_.Set("u_fogColor", frame.fog.color);
    program_.Set("u_fog", Vec3(frame.fog.start, frame.fog.end, frame.fog.enabled ? 1.0f : 0.0f));
}

// Our triangles wind clockwise seen from the front, and flipping Z for OpenGL keeps the
// on-screen winding, so front faces are clockwise; a mirroring model matrix swaps that.
void MeshPass::DrawOne(const MeshDraw& draw, const MeshCache::GpuMesh& gpu, RenderStats& stats) {
    glFrontFace(glm::determinant(glm::mat3(draw.model)) < 0.0f ? GL_CCW : GL_CW);
    program_.Set("u_model", draw.model);
    program_.Set("u_normalMatrix", glm::transpose(glm::inverse(glm::mat3(draw.model))));
    program_.Set("u_color", draw.color);
    program_.Set("u_emission", draw.emission);
    glBindVertexArray(gpu.vao);
    glDrawElements(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr);
    ++stats.drawCalls;
    stats.triangles += gpu.indexCount / 3;
}

void MeshPass::DrawOpaque(const FrameDesc& frame, const SceneView& view, RenderStats& stats) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glDisable(GL_BLEND);
    SetFrameUniforms(frame, view);
    for (const MeshDraw& draw : frame.meshes) {
        if (draw.transparent || !draw.mesh) continue;
        if (const MeshCache::GpuMesh* gpu = cache_.Get(draw.mesh, frame_)) DrawOne(draw, *gpu, stats);
    }
    glBindVertexArray(0);
}

void MeshPass::DrawTransparent(const FrameDesc& frame, const SceneView& view, RenderStats& stats) {
    order_.clear();
    for (size_t i = 0; i < frame.meshes.size(); ++i) {
        const MeshDraw& draw = frame.meshes[i];
        if (!draw.transparent || !draw.mesh || draw.color.w <= 0.0f) continue;
        if (const MeshCache::GpuMesh* gpu = cache_.Get(draw.mesh, frame_))
            order_.emplace_back(view.Depth(Vec3(draw.model * Vec4(gpu->center, 1.0f))), i);
    }
    if (order_.empty()) return;
    std::stable_sort(order_.begin(), order_.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    SetFrameUniforms(frame, view);
    for (const auto& [depth, index] : order_) {
        const MeshDraw& draw = frame.meshes[index];
        DrawOne(draw, *cache_.Get(draw.mesh, frame_), stats);
    }
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
}

}  // namespace eng
