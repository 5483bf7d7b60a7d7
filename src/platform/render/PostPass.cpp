/*
 * Keeps an offscreen target for the scene and draws it to the final framebuffer through the post
 * shader. BeginScene binds the target and remakes it when the size changes; the scene is then
 * drawn, and Finish resolves multisampling if it is on and runs the effects. Init comes before
 * both, since it fixes the sample count that decides which framebuffer is used.
 */
#include "platform/render/PostPass.h"

#include <algorithm>

#include "platform/render/Gl.h"
#include "platform/render/Shaders.h"

namespace eng {

PostPass::~PostPass() {
    Release();
    if (emptyVao_ != 0) glDeleteVertexArrays(1, &emptyVao_);
}

bool PostPass::Init(int samples, std::string* error) {
    const ShaderSource& source = FindShaderSource("post");
    if (!program_.Build(source.name, source.vertex, source.fragment, error)) return false;
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    // The request is limited to what the driver offers: 8 samples with a maximum of 4 become 4.
    samples_ = std::clamp(samples, 0, static_cast<int>(maxSamples));
    // A single sample gains nothing from a resolve, so it takes the path that renders straight
    // into the texture.
    if (samples_ == 1) samples_ = 0;
    // The full-screen draw has no vertex buffers, but a core profile still needs a vertex array
    // bound.
    glGenVertexArrays(1, &emptyVao_);
    return true;
}

void PostPass::Release() {
    // A nonzero width marks that the targets exist. It is reset below, so calling this again, as
    // the destructor may, does nothing.
    if (width_ == 0) return;
    glDeleteFramebuffers(1, &resolveFramebuffer_);
    glDeleteTextures(1, &colorTexture_);
    glDeleteRenderbuffers(1, &depth_);
    if (msaaFramebuffer_ != 0) {
        glDeleteFramebuffers(1, &msaaFramebuffer_);
        glDeleteRenderbuffers(1, &msaaColor_);
    }
    msaaFramebuffer_ = msaaColor_ = depth_ = resolveFramebuffer_ = colorTexture_ = 0;
    width_ = height_ = 0;
}

void PostPass::Resize(int width, int height) {
    Release();
    width_ = width;
    height_ = height;
    glGenTextures(1, &colorTexture_);
    glBindTexture(GL_TEXTURE_2D, colorTexture_);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenFramebuffers(1, &resolveFramebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, resolveFramebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colorTexture_, 0);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    if (samples_ > 0) {
        // Depth needs the same sample count as colour, or the framebuffer would be incomplete.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_DEPTH_COMPONENT24, width, height);
        glGenRenderbuffers(1, &msaaColor_);
        glBindRenderbuffer(GL_RENDERBUFFER, msaaColor_);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_RGBA8, width, height);
        glGenFramebuffers(1, &msaaFramebuffer_);
        glBindFramebuffer(GL_FRAMEBUFFER, msaaFramebuffer_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, msaaColor_);
    } else {
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    }
    // Attaches to whichever framebuffer was bound last: the multisampled one if it was made,
    // otherwise the one holding the texture.
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
}

void PostPass::BeginScene(int width, int height) {
    if (width != width_ || height != height_) Resize(width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, samples_ > 0 ? msaaFramebuffer_ : resolveFramebuffer_);
    glViewport(0, 0, width, height);
    // glClear obeys the depth mask, so writes must be on before depth is cleared. Colour is not
    // cleared and keeps its old contents until drawn over.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

void PostPass::Finish(const PostDesc& post, unsigned target, RenderStats& stats) {
    if (samples_ > 0) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, msaaFramebuffer_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveFramebuffer_);
        // Multisampled pixels cannot be sampled as an ordinary texture, so the blit averages them
        // into colorTexture_. Both rectangles are the same size, which a resolve in OpenGL ES
        // requires.
        glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glViewport(0, 0, width_, height_);
    // The passes before this one leave their own state behind; depth testing, blending or culling
    // could drop or mix the full-screen draw.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    program_.Use();
    const auto& i = post.intensities;
    program_.Set("u_intensity",
                 Vec4(i[POST_COLOR_GRADING], i[POST_CHROMATIC_ABERRATION], i[POST_VIGNETTE], i[POST_LENS_DISTORTION]));
    program_.Set("u_vignetteColor", post.vignetteColor);
    // The lower bound of 1 keeps the division defined for a height of 0.
    program_.Set("u_aspect", static_cast<float>(width_) / static_cast<float>(std::max(height_, 1)));
    program_.Set("u_scene", 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, colorTexture_);
    glBindVertexArray(emptyVao_);
    // Three vertices with no attributes, so the vertex shader has to work out positions from the
    // vertex index.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    ++stats.drawCalls;
}

}  // namespace eng
