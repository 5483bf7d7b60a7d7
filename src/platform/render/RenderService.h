#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Engine.h"
#include "platform/render/Renderer.h"
#include "platform/render/Window.h"

namespace eng {

// The render slot of the frame: asks its source to fill the frame's draw lists, draws them,
// takes a requested screenshot and presents. Headless runs simply do not add it.
// Superseded by WindowService, which fills the frame from the scenes itself and owns the
// window's events; kept while the program runner still builds this one.
class RenderService : public EngineService {
public:
    using FrameSource = std::function<void(FrameDesc&)>;

    RenderService(std::unique_ptr<Window> window, std::unique_ptr<Renderer> renderer, FrameSource source);
    void Render() override;
    // Written after the next drawn frame; the outcome is logged.
    void RequestScreenshot(const std::string& path) { screenshotPath_ = path; }
    Window& GetWindow() { return *window_; }
    Renderer& GetRenderer() { return *renderer_; }

private:
    std::unique_ptr<Window> window_;
    std::unique_ptr<Renderer> renderer_;
    FrameSource source_;
    FrameDesc frame_;
    std::string screenshotPath_;
};

}  // namespace eng
