#pragma once
#include <string>
#include <vector>

#include "platform/render/RenderAssets.h"
#include "platform/render/SceneView.h"
#include "platform/render/ShaderProgram.h"

namespace eng {

// 3D text labels, set from the font atlas and blended over the scene in one draw.
class LabelPass {
public:
    LabelPass() = default;
    LabelPass(const LabelPass&) = delete;
    LabelPass& operator=(const LabelPass&) = delete;
    ~LabelPass();

    bool Init(std::string* error);
    void Draw(const FrameDesc& frame, const SceneView& view, const RenderAssets& assets, unsigned atlas,
              RenderStats& stats);

private:
    struct Vertex {
        Vec3 position;
        Vec2 uv;
        Vec4 color;
    };
    void AddLabel(const LabelDraw& label, const RenderAssets& assets);

    ShaderProgram program_;
    unsigned vao_ = 0, buffer_ = 0;
    std::vector<Vertex> vertices_;
};

}  // namespace eng
