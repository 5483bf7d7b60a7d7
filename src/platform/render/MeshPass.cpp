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

// Whether no part of the mesh can reach the screen: its bounding sphere, placed by the model
// matrix, lies wholly outside one of the view's six clip planes (with a margin for rounding).
// Such a mesh would give no pixel, so leaving it out changes nothing on screen.
bool MeshPass::OutsideView(const MeshDraw& draw, const MeshCache::GpuMesh& gpu, const SceneView& view) {
    const Vec3 centre = Vec3(draw.model * Vec4(gpu.center, 1.0f));
    const glm::mat3 axes(draw.model);
    const float scale = std::max({glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2])});
    const float radius = gpu.radius * scale * 1.01f + 0.01f;
    const Mat4& m = view.viewProj;
    const Vec4 w(m[0][3], m[1][3], m[2][3], m[3][3]);
    for (int axis = 0; axis < 3; ++axis) {
        const Vec4 row(m[0][axis], m[1][axis], m[2][axis], m[3][axis]);
        for (const Vec4& plane : {w + row, w - row}) {
            const float length = glm::length(Vec3(plane));
            if (length > 0.0f && (glm::dot(Vec3(plane), centre) + plane.w) / length < -radius) return true;
        }
    }
    return false;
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
        // Fetched even when left out, so its GPU copy stays for the frame it comes back into view.
        const MeshCache::GpuMesh* gpu = cache_.Get(draw.mesh, frame_);
        if (!gpu) continue;
        if (OutsideView(draw, *gpu, view)) {
            ++stats.culled;
            continue;
        }
        DrawOne(draw, *gpu, stats);
    }
    glBindVertexArray(0);
}

void MeshPass::DrawTransparent(const FrameDesc& frame, const SceneView& view, RenderStats& stats) {
    order_.clear();
    for (size_t i = 0; i < frame.meshes.size(); ++i) {
        const MeshDraw& draw = frame.meshes[i];
        if (!draw.transparent || !draw.mesh || draw.color.w <= 0.0f) continue;
        const MeshCache::GpuMesh* gpu = cache_.Get(draw.mesh, frame_);
        if (!gpu) continue;
        if (OutsideView(draw, *gpu, view)) {
            ++stats.culled;
            continue;
        }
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
