#include "platform/render/WindowService.h"

#include <SDL.h>

#include "platform/core/Log.h"
#include "platform/core/Workers.h"
#include "platform/input/GameControllers.h"
#include "platform/input/Input.h"
#include "platform/input/SdlInputSource.h"
#include "platform/ui/Canvas.h"

namespace eng {

namespace {

// Nobody sees a window that draws only for screenshots; a web page shows its own loading
// screen until the game's first frame, and would show this one only after the start's work.
bool ShowsLoadingFrame(const WindowConfig& config) {
#ifdef __EMSCRIPTEN__
    (void)config;
    return false;
#else
    return !config.drawOnlyForScreenshots;
#endif
}

WindowOptions OptionsFor(const WindowConfig& config) {
    WindowOptions options;
    options.title = config.title;
    options.width = config.width;
    options.height = config.height;
    options.resizable = config.resizable && !config.offscreen;
    options.vsync = config.vsync && !config.offscreen;
    options.offscreen = config.offscreen;
    return options;
}

}  // namespace

// The fonts and the atlas (read back or painted, with the atlas's mip levels) need no GL: they
// are made on another thread while the window and its context start, the longer of the two.
std::unique_ptr<WindowService> WindowService::Open(const WindowConfig& config, std::string* error,
                                                   WindowFailure* failure) {
    WindowFailure ignored = WindowFailure::None;
    WindowFailure& failed = failure ? *failure : ignored;
    failed = WindowFailure::None;
    std::string assetsProblem;
    auto assets =
        Workers::Start([&config, &assetsProblem] { return Renderer::BuildAssets(config.renderer, &assetsProblem); });
    std::unique_ptr<Window> window = Window::Open(OptionsFor(config), error);
    if (!window) {
        failed = WindowFailure::Window;
        return nullptr;
    }
    if (ShowsLoadingFrame(config)) window->PresentPlain(config.loadingColour);
    std::unique_ptr<RenderAssets> made = assets.get();
    if (!made && error) *error = assetsProblem;
    std::unique_ptr<Renderer> renderer = Renderer::Create(config.renderer, std::move(made), error);
    if (!renderer) {
        failed = WindowFailure::Renderer;
        return nullptr;
    }
    return std::make_unique<WindowService>(std::move(window), std::move(renderer), config);
}

WindowService::WindowService(std::unique_ptr<Window> window, std::unique_ptr<Renderer> renderer,
                             const WindowConfig& config)
    : window_(std::move(window)), renderer_(std::move(renderer)), config_(config) {}

// The renderer's GL objects go while their context is still the current one.
WindowService::~WindowService() {
    window_->MakeCurrent();
    renderer_.reset();
}

void WindowService::ConnectInput(Input& input) {
    if (input_) return;  // a second source would see every event twice
    input_ = &input;
    source_ = &input.EmplaceSource<SdlInputSource>(window_->Handle());
    controllers_ = &input.EmplaceSource<GameControllers>();
    ApplyScreenSize();
}

void WindowService::SetKeyMap(KeyMap keys) {
    if (source_) source_->SetKeyMap(std::move(keys));
}

void WindowService::SampleInput() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) HandleEvent(event);
    ApplyScreenSize();
}

void WindowService::HandleEvent(const SDL_Event& event) {
    if (source_ && source_->HandleEvent(event)) return;
    if (controllers_ && controllers_->HandleEvent(event)) return;
    if (event.type == SDL_QUIT) quitRequested_ = true;
    if (event.type == SDL_APP_WILLENTERBACKGROUND) goingToBackground_ = true;
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) focusLost_ = true;
}

bool WindowService::TakeFocusLost() {
    const bool lost = focusLost_;
    focusLost_ = false;
    return lost;
}

bool WindowService::TakeGoingToBackground() {
    const bool going = goingToBackground_;
    goingToBackground_ = false;
    return going;
}

// Every frame rather than on resize events only: canvases made since (a scene load) take the
// size too. Both setters ignore a size that has not changed, and a minimised window's zero.
void WindowService::ApplyScreenSize() {
    const Vec2 size(window_->LogicalSize());
    if (input_) input_->SetScreenSize(size);
    for (Canvas* canvas : Canvas::All()) canvas->SetScreenSize(size);
}

void WindowService::Render() {
    if (config_.drawOnlyForScreenshots && !CapturePending()) return;
    window_->MakeCurrent();
    adapter_.Fill(Engine::Current(), frame_);
    if (KeepsLoadingFrame()) return;
    renderer_->Draw(frame_, window_->DrawableSize());
    ++framesDrawn_;
    if (CapturePending()) TakeCapture();
    window_->Present();
}

// The loading frame stays up until a scene has something to show, a main camera or a HUD: the
// start-up scene, which only moves on to the play scene, has neither, and drawing its empty
// sky would put off the play scene's first frame by a whole frame of the GPU's.
bool WindowService::KeepsLoadingFrame() const {
    return framesDrawn_ == 0 && ShowsLoadingFrame(config_) && !CapturePending() && !adapter_.HadCamera() &&
           frame_.hud.empty();
}

// Read back before Present: the back buffer's contents are undefined after a swap.
void WindowService::TakeCapture() {
    lastCapture_ = renderer_->ReadPixels();
    captureRequested_ = false;
    if (!screenshotPath_.empty()) WriteScreenshot();
}

void WindowService::WriteScreenshot() {
    screenshotError_.clear();
    if (WritePng(lastCapture_, screenshotPath_, &screenshotError_)) {
        Log("screenshot written to " + screenshotPath_);
    } else {
        Log("screenshot failed: " + screenshotError_);
    }
    screenshotPath_.clear();
}

}  // namespace eng
