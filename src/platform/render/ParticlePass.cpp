/*
 * Draws a frame's particles as instances of one shared quad. Draw sorts them into a blended and an
 * additive list, sets the common state once, and sends each list through DrawBatch, which refills
 * the same instance buffer. Init must succeed first, since it records the attribute layout in the
 * vertex array that Draw binds.
 */
#include "platform/render/ParticlePass.h"

#include <algorithm>

#include "platform/render/Gl.h"
#include "platform/render/Shaders.h"

namespace eng {

ParticlePass::~ParticlePass() {
    // The vertex array and both buffers are made together, so a zero here means none of them
    // exists.
    if (vao_ == 0) return;
    glDeleteVertexArrays(1, &vao_);
    glDeleteBuffers(1, &cornerBuffer_);
    glDeleteBuffers(1, &instanceBuffer_);
}

bool ParticlePass::Init(std::string* error) {
    const ShaderSource& source = FindShaderSource("particle");
    if (!program_.Build(source.name, source.vertex, source.fragment, error)) return false;
    // Two triangles of three corners each, spanning -1 to 1 on both axes.
    const float CORNERS[] = {-1, -1, 1, -1, 1, 1, -1, -1, 1, 1, -1, 1};
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &cornerBuffer_);
    glGenBuffers(1, &instanceBuffer_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, cornerBuffer_);
    glBufferData(GL_ARRAY_BUFFER, sizeof(CORNERS), CORNERS, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    // The pointers set below remember this buffer, so DrawBatch can replace its contents later
    // without setting them again.
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    const GLsizei stride = sizeof(Instance);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Instance, centerSize)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Instance, color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Instance, rotation)));
    // Attributes 1 to 3 advance once per particle, while attribute 0 steps through the six
    // corners.
    for (GLuint attribute = 1; attribute <= 3; ++attribute) glVertexAttribDivisor(attribute, 1);
    glBindVertexArray(0);
    return true;
}

void ParticlePass::Draw(const FrameDesc& frame, const SceneView& view, RenderStats& stats) {
    if (frame.particles.empty()) return;
    sorted_.clear();
    additive_.clear();
    for (const ParticleDraw& p : frame.particles) {
        Instance instance{Vec4(p.position, p.size), p.color, glm::radians(p.rotation)};
        if (p.additive)
            additive_.push_back(instance);
        else
            sorted_.emplace_back(view.Depth(p.position), instance);
    }
    // Farthest first, because the blending of overlapping particles depends on order. Additive
    // ones need no sorting, as sums come out the same in any order.
    std::stable_sort(sorted_.begin(), sorted_.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    blended_.clear();
    for (const auto& entry : sorted_) blended_.push_back(entry.second);

    glEnable(GL_DEPTH_TEST);
    // Particles are hidden by nearer geometry but write no depth, so they do not cut into each
    // other.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    program_.Use();
    program_.Set("u_viewProj", view.viewProj);
    program_.Set("u_right", view.right);
    program_.Set("u_up", view.up);
    glBindVertexArray(vao_);
    // GL_ONE adds the shader's colour as it is, so that colour has to be multiplied by alpha
    // already.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    DrawBatch(blended_, stats);
    glBlendFunc(GL_ONE, GL_ONE);
    DrawBatch(additive_, stats);
    glBindVertexArray(0);
    // Depth writes go back on for later passes, and because glClear leaves depth alone while they
    // are off.
    glDepthMask(GL_TRUE);
}

void ParticlePass::DrawBatch(const std::vector<Instance>& batch, RenderStats& stats) {
    if (batch.empty()) return;
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.size() * sizeof(Instance)), batch.data(),
                 GL_STREAM_DRAW);
    glDrawArraysInstanced(GL_TRIANGLES, 0, 6, static_cast<GLsizei>(batch.size()));
    ++stats.drawCalls;
    stats.triangles += static_cast<int>(batch.size()) * 2;
}

}  // namespace eng
