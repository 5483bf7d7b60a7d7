#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Engine.h"
#include "platform/render/WindowService.h"

namespace rendertest {

// An engine drawn by a window service in offscreen mode and stepped at a fixed frame time, so
// any moment of a run can be captured and checked pixel by pixel.
//
// The scripted-race captures build the real game on it: in `setup`, add the game's services
// (app::BuildEngineServices), register the scenes and load the first one, queue the script's
// presses; then CaptureAt the moments to check (start screen, mid-strip, perform, victory).
class OffscreenRun {
public:
    static constexpr double FRAME = 1.0 / 60.0;
    using Setup = std::function<void(eng::Engine&, eng::WindowService&)>;

    static eng::WindowConfig Config(int width = 540, int height = 960);
    // Opens the service first, so setup may connect it to the input it adds.
    explicit OffscreenRun(const Setup& setup, const eng::WindowConfig& config = Config());

    // False, with Problem() saying why, where no offscreen ES 3.0 window can be had.
    bool Ready() const { return window_ != nullptr; }
    const std::string& Problem() const { return problem_; }
    eng::Engine& GetEngine() { return *engine_; }
    eng::WindowService& Window() { return *window_; }

    void Frames(int count);
    // Runs frames until the game time reaches seconds, then one more whose picture is returned
    // and, with a name, written as NAME.png beside the test program.
    eng::PixelImage CaptureAt(double seconds, const std::string& name = "");

private:
    std::unique_ptr<eng::Engine> engine_;
    eng::WindowService* window_ = nullptr;
    std::string problem_;
};

// Where a render test writes the pictures it takes: beside the test program.
std::string PicturePath(const std::string& name);

}  // namespace rendertest
