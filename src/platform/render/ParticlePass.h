#pragma once
#include <string>
#include <vector>

#include "platform/render/SceneView.h"
#include "platform/render/ShaderProgram.h"

namespace eng {

// Particles as camera-facing soft quads, one instanced draw per blend: blended ones back to
// front, then the glowing (additive) ones.
class ParticlePass {
public:
    ParticlePass() = default;
    ParticlePass(const ParticlePass&) = delete;
    ParticlePass& operator=(const ParticlePass&) = delete;
    ~ParticlePass();

    bool Init(std::string* error);
    void Draw(const FrameDesc& frame, const SceneView& view, RenderStats& stats);

private:
    struct Instance {
        Vec4 centerSize;
        Vec4 color;
        float rotation;
    };
    void DrawBatch(const std::vector<Instance>& batch, RenderStats& stats);

    ShaderProgram program_;
    unsigned vao_ = 0, cornerBuffer_ = 0, instanceBuffer_ = 0;
    std::vector<Instance> blended_, additive_;
    std::vector<std::pair<float, Instance>> sorted_;
};

}  // namespace eng
