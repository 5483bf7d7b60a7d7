#pragma once
#include <string>

#include "platform/render/SceneView.h"
#include "platform/render/ShaderProgram.h"

namespace eng {

// The sky gradient behind everything, with a glow around the sun.
class SkyPass {
public:
    bool Init(std::string* error);
    void Draw(const FrameDesc& frame, const SceneView& view, RenderStats& stats);

private:
    ShaderProgram program_;
};

}  // namespace eng
