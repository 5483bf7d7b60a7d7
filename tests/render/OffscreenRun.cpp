/*
 * Steps an engine at a fixed frame time through an offscreen window and hands back the picture of
 * a chosen moment. The constructor loads the GL driver, then opens the window and moves it into
 * the engine, keeping only a plain pointer. If opening fails that pointer stays null, so Ready()
 * has to be checked before a capture.
 */
#include "OffscreenRun.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>

#include "art/GameArt.h"

namespace rendertest {

using namespace eng;

void HoldGlDriver() {
    static const bool HELD = [] {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        bool held = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 && SDL_GL_LoadLibrary(nullptr) == 0;
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        return held;
    }();
    (void)HELD;
}

WindowConfig OffscreenRun::Config(int width, int height) {
    // The final 0 keeps a value the environment already sets.
    setenv("MESA_GLES_VERSION_OVERRIDE", "3.0", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    WindowConfig config;
    config.width = width;
    config.height = height;
    config.offscreen = true;
    config.vsync = false;
    config.renderer.art = art::GameArt();
    return config;
}

OffscreenRun::OffscreenRun(Engine& engine, const WindowConfig& config) : engine_(engine) {
    HoldGlDriver();
    std::unique_ptr<WindowService> service = WindowService::Open(config, &problem_);
    if (service) window_ = &engine_.AddService(std::move(service));
}

void OffscreenRun::Frames(int count) {
    for (int i = 0; i < count; ++i) engine_.Frame(FRAME);
}

// From time zero, one second takes about 59 frames in the loop and a last one that is captured, so
// the request must precede that frame.
PixelImage OffscreenRun::CaptureAt(double seconds, const std::string& name) {
    while (engine_.Clock().time + FRAME < seconds) engine_.Frame(FRAME);
    if (name.empty())
        window_->RequestCapture();
    else
        window_->RequestScreenshot(PicturePath(name));
    engine_.Frame(FRAME);
    return window_->LastCapture();
}

std::string PicturePath(const std::string& name) {
    return (std::filesystem::path(SHIFTLINE_BINARY).parent_path() / (name + ".png")).string();
}

}  // namespace rendertest
