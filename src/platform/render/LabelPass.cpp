/*
 * Sets text labels as textured quads in the 3D scene and draws them together. Draw clears the
 * vertex list, lets AddLabel append world-space triangles for each label, then uploads and draws
 * the lot with the view-projection matrix. Because the model matrix is applied on the CPU, labels
 * with different transforms share one draw call.
 */
#include "platform/render/LabelPass.h"

#include "platform/render/Gl.h"
#include "platform/render/Shaders.h"
#include "platform/render/TextLayout.h"

namespace eng {

LabelPass::~LabelPass() {
    if (vao_ == 0) return;
    glDeleteVertexArrays(1, &vao_);
    glDeleteBuffers(1, &buffer_);
}

bool LabelPass::Init(std::string* error) {
    const ShaderSource& source = FindShaderSource("label");
    // On failure vao_ stays 0, and the destructor skips its deletes.
    if (!program_.Build(source.name, source.vertex, source.fragment, error)) return false;
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &buffer_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, color)));
    glBindVertexArray(0);
    return true;
}

void LabelPass::AddLabel(const LabelDraw& label, const RenderAssets& assets) {
    // An empty rect at the origin: the text is aligned about the label's own origin, in the units
    // of label.height.
    Rect anchor{Vec2(0.0f), Vec2(0.0f)};
    for (const GlyphQuad& q :
         LayoutText(assets.Glyphs(label.bold), label.text, label.height, anchor, label.align, TextVAlign::Middle)) {
        auto corner = [&](float x, float y, float u, float v) {
            // The text lies in the model's XY plane.
            vertices_.push_back({Vec3(label.model * Vec4(x, y, 0.0f, 1.0f)), Vec2(u, v), label.color});
        };
        // Two triangles per glyph, without an index buffer. The lower edge takes uvMax.y since V
        // runs down the atlas.
        corner(q.min.x, q.min.y, q.uvMin.x, q.uvMax.y);
        corner(q.max.x, q.min.y, q.uvMax.x, q.uvMax.y);
        corner(q.max.x, q.max.y, q.uvMax.x, q.uvMin.y);
        corner(q.min.x, q.min.y, q.uvMin.x, q.uvMax.y);
        corner(q.max.x, q.max.y, q.uvMax.x, q.uvMin.y);
        corner(q.min.x, q.max.y, q.uvMin.x, q.uvMin.y);
    }
}

void LabelPass::Draw(const FrameDesc& frame, const SceneView& view, const RenderAssets& assets, unsigned atlas,
                     RenderStats& stats) {
    vertices_.clear();
    for (const LabelDraw& label : frame.labels) AddLabel(label, assets);
    if (vertices_.empty()) return;
    // Depth is tested, so nearer scenery hides a label, but not written, so the clear parts of a
    // glyph's quad hide nothing behind them.
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    // Culling off keeps a label visible from behind.
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    program_.Use();
    program_.Set("u_viewProj", view.viewProj);
    program_.Set("u_atlas", 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, atlas);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    ++stats.drawCalls;
    stats.triangles += static_cast<int>(vertices_.size() / 3);
}

}  // namespace eng
