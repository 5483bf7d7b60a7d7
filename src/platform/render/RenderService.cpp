/*
 * Draws and presents one frame per Render call from a FrameDesc kept between calls; only its lists
 * are cleared, so its other values last until the source sets them again.
 */
#include "platform/render/RenderService.h"

#include "platform/core/Log.h"

namespace eng {

RenderService::RenderService(std::unique_ptr<Window> window, std::unique_ptr<Renderer> renderer, FrameSource source)
    : window_(std::move(window)), renderer_(std::move(renderer)), source_(std::move(source)) {}

void RenderService::Render() {
    // Keep the lists' storage from frame to frame; only their contents are new.
    frame_.meshes.clear();
    frame_.particles.clear();
    frame_.labels.clear();
    frame_.hud.clear();
    if (source_) source_(frame_);
    renderer_->Draw(frame_, window_->DrawableSize());
    // Read before Present, as a swap may leave the drawn buffer undefined. The path is cleared on
    // failure too, so each request is tried once.
    if (!screenshotPath_.empty()) {
        std::string error;
        if (renderer_->Screenshot(screenshotPath_, &error))
            Log("screenshot written to " + screenshotPath_);
        else
            Log("screenshot failed: " + error);
        screenshotPath_.clear();
    }
    window_->Present();
}

}  // namespace eng
