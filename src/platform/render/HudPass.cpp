/*
 * Uploads the HUD's vertices and draws them in one call. Init builds the shader and records the
 * vertex layout in a vertex array; Draw has HudBatch rebuild its list each frame, sets the blend
 * state and sends the list to the buffer that layout points at.
 */
#include "platform/render/HudPass.h"

#include "platform/render/Gl.h"
#include "platform/render/Shaders.h"

namespace eng {

HudPass::~HudPass() {
    if (vao_ == 0) return;
    glDeleteVertexArrays(1, &vao_);
    glDeleteBuffers(1, &buffer_);
}

bool HudPass::Init(std::string* error) {
    const ShaderSource& source = FindShaderSource("hud");
    if (!program_.Build(source.name, source.vertex, source.fragment, error)) return false;
    using Vertex = HudBatch::Vertex;
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &buffer_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    const GLsizei stride = sizeof(Vertex);
    glEnableVertexAttribArray(0);
    // Each pointer call ties its attribute to the buffer bound at that moment, so the bind above
    // has to come first.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(2);
    // Normalized bytes: 255 reaches the shader as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(Vertex, color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(Vertex, outline)));
    glEnableVertexAttribArray(4);
    glVertexAttribPointer(4, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, extra)));
    glBindVertexArray(0);
    return true;
}

void HudPass::Draw(const FrameDesc& frame, const CanvasScale& canvas, const RenderAssets& assets, unsigned atlas,
                   RenderStats& stats) {
    batch_.Build(frame.hud, assets);
    const auto& vertices = batch_.Vertices();
    if (vertices.empty()) return;
    // List order alone decides overlap, so depth is neither tested nor written.
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // This blend expects colour already multiplied by alpha; PackColor does not do that.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    program_.Use();
    program_.Set("u_canvasSize", canvas.size);
    program_.Set("u_atlas", 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, atlas);
    glBindVertexArray(vao_);
    // Binding the vertex array does not bring back the GL_ARRAY_BUFFER binding, which glBufferData
    // needs.
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(HudBatch::Vertex)), vertices.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
    glBindVertexArray(0);
    // A mask left off would also stop a later glClear from clearing depth.
    glDepthMask(GL_TRUE);
    ++stats.drawCalls;
    stats.triangles += static_cast<int>(vertices.size() / 3);
}

}  // namespace eng
