/*
 * Declares the pass that owns the HUD's shader program, GL objects and vertex batch, set up by
 * Init and used by Draw.
 */
#pragma once
#include <string>

#include "platform/render/HudBatch.h"
#include "platform/render/RenderMath.h"
#include "platform/render/SceneView.h"
#include "platform/render/ShaderProgram.h"

namespace eng {

// Draws the HUD over the finished picture, unaffected by post-processing.
class HudPass {
public:
    HudPass() = default;
    // A copy would delete the same GL objects twice.
    HudPass(const HudPass&) = delete;
    HudPass& operator=(const HudPass&) = delete;
    ~HudPass();

    // Draw needs a successful Init first.
    bool Init(std::string* error);
    void Draw(const FrameDesc& frame, const CanvasScale& canvas, const RenderAssets& assets, unsigned atlas,
              RenderStats& stats);

private:
    ShaderProgram program_;
    unsigned vao_ = 0, buffer_ = 0;
    HudBatch batch_;
};

}  // namespace eng
