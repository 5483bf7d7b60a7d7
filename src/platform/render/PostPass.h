#pragma once
#include <string>

#include "platform/render/SceneView.h"
#include "platform/render/ShaderProgram.h"

namespace eng {

// The scene is drawn into an offscreen target (multisampled where the GPU allows), resolved
// into a colour texture, then copied to the window through the post-processing effects.
class PostPass {
public:
    PostPass() = default;
    PostPass(const PostPass&) = delete;
    PostPass& operator=(const PostPass&) = delete;
    ~PostPass();

    bool Init(int samples, std::string* error);
    // Binds the scene target, sized to the window, for the 3D passes.
    void BeginScene(int width, int height);
    // Resolves the scene and draws it to framebuffer `target` with the effects.
    void Finish(const PostDesc& post, unsigned target, RenderStats& stats);

private:
    void Resize(int width, int height);
    void Release();

    ShaderProgram program_;
    unsigned emptyVao_ = 0;
    int samples_ = 0;
    int width_ = 0, height_ = 0;
    unsigned msaaFramebuffer_ = 0, msaaColor_ = 0, depth_ = 0;
    unsigned resolveFramebuffer_ = 0, colorTexture_ = 0;
};

}  // namespace eng
