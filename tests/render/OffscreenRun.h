#pragma once
#include <memory>
#include <string>

#include "SkipOrFail.h"
#include "platform/core/Engine.h"
#include "platform/render/WindowService.h"

namespace rendertest {

// Draws an engine through a window service in offscreen mode and steps it at a fixed frame
// time, so any moment of a run can be captured and checked pixel by pixel. The engine may
// already hold its services and scenes: the window service can come after them.
//
// The scripted-race captures run the real game on it: a GameWorld (tests/flow) for the
// services and scenes, an OffscreenRun on its engine, the script's presses queued on its
// scripted source, then CaptureAt the moments to check (start screen, mid-strip, perform,
// victory). GameSceneTest shows the start screen.
class OffscreenRun {
public:
    static constexpr double FRAME = 1.0 / 60.0;

    static eng::WindowConfig Config(int width = 540, int height = 960);
    explicit OffscreenRun(eng::Engine& engine, const eng::WindowConfig& config = Config());

    // False, with Problem() saying why, where no offscreen ES 3.0 window can be had.
    bool Ready() const { return window_ != nullptr; }
    const std::string& Problem() const { return problem_; }
    eng::WindowService& Window() { return *window_; }

    void Frames(int count);
    // Runs frames until the game time reaches seconds, then one more whose picture is returned
    // and, with a name, written as NAME.png beside the test program.
    eng::PixelImage CaptureAt(double seconds, const std::string& name = "");

private:
    eng::Engine& engine_;
    eng::WindowService* window_ = nullptr;
    std::string problem_;
};

// Skips the test cleanly where no offscreen ES 3.0 window can be had.
#define REQUIRE_RUN(run) \
    if (!(run).Ready()) SKIP_OR_FAIL() << "no offscreen OpenGL ES 3.0: " << (run).Problem()

// Unloading the GL driver when the last window closes trips the leak checker on the driver's
// own memory, so a test that opens and closes windows first keeps the offscreen video system
// and the GL library loaded for the rest of the program. OffscreenRun does it itself.
void HoldGlDriver();

// Where a render test writes the pictures it takes: beside the test program.
std::string PicturePath(const std::string& name);

}  // namespace rendertest
