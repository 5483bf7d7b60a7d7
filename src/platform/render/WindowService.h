#pragma once
#include <memory>
#include <string>

#include "platform/core/Engine.h"
#include "platform/input/KeyMap.h"
#include "platform/render/FatalMessage.h"
#include "platform/render/Renderer.h"
#include "platform/render/SceneAdapter.h"
#include "platform/render/Window.h"

union SDL_Event;

namespace eng {

class GameControllers;
class Input;
class SdlInputSource;

struct WindowConfig {
    std::string title = "Shiftline";
    int width = 540;  // logical pixels, portrait like the phone
    int height = 960;
    bool resizable = true;
    bool vsync = true;
    // Nothing is shown: SDL's offscreen driver, for render tests and screenshots of headless runs.
    bool offscreen = false;
    // Draws only the frames a screenshot was asked for, so a headless run keeps its speed.
    bool drawOnlyForScreenshots = false;
    // The plain frame shown as soon as the window is open, until the first drawn one: the
    // start screen's sky halfway up, so the picture the player waits for grows out of it.
    glm::vec3 loadingColour{0.57f, 0.71f, 0.91f};
    RendererOptions renderer;
};

// What WindowService::Open could not have: the window with its ES 3.0 context, or the
// renderer (fonts, shaders, the picture atlas).
enum class WindowFailure { None, Window, Renderer };

// Window mode as an engine service. In the input slot it pumps the window's events: pointer,
// key and controller events go to the connected sources, a quit request raises QuitRequested(),
// and the window's size becomes the screen size of Input and of every canvas. In the render
// slot it fills the frame from the scenes (SceneAdapter), draws it, writes a requested
// screenshot and presents.
//
// Add it to the engine before Input if you can; after it works too, since the SDL source
// also takes its own events when Input samples. A runner in window mode:
//
//     std::string error;
//     auto window = eng::WindowService::Open(config, &error);
//     if (!window) { eng::ShowFatalMessage("Shiftline", error); ... exit ... }
//     eng::WindowService& shown = engine.AddService(std::move(window));
//     ... add Input (then shown.ConnectInput(input)), the HUD's input, tweens, audio ...
//     while (!shown.QuitRequested() && ...) engine.Frame(clock.NextFrame());
//
// A headless run that only wants --screenshot: config.offscreen and
// config.drawOnlyForScreenshots, then RequestScreenshot(path) when the time comes.
class WindowService : public EngineService {
public:
    // Opens the window, its OpenGL ES 3.0 context and the renderer (its fonts and atlas are
    // read on another thread while the window starts; the loading frame is shown meanwhile,
    // but for drawOnlyForScreenshots). Null with the reason in
    // error, and which part failed in failure, when any of them cannot be had (no display and
    // no offscreen driver, no ES 3.0, a missing font).
    static std::unique_ptr<WindowService> Open(const WindowConfig& config, std::string* error,
                                               WindowFailure* failure = nullptr);
    WindowService(std::unique_ptr<Window> window, std::unique_ptr<Renderer> renderer, const WindowConfig& config);
    ~WindowService() override;

    // Adds an SdlInputSource for this window and the game controllers to input; the window's
    // pointer and keys and the controllers' buttons then reach the game. Later calls change
    // nothing.
    void ConnectInput(Input& input);
    // The keys the player chose, for the connected input.
    void SetKeyMap(KeyMap keys);

    void SampleInput() override;
    void Render() override;

    // The player closed the window (or the system asked the program to end).
    bool QuitRequested() const { return quitRequested_; }
    // True once after the system said the program is about to go to the background (a phone
    // may end it there without another word).
    bool TakeGoingToBackground();
    // True once after the window lost the keyboard focus (the player went to another window).
    bool TakeFocusLost();
    // Written after the next drawn frame, before it is presented; the outcome is logged
    // ("screenshot written to PATH" or "screenshot failed: WHY").
    void RequestScreenshot(const std::string& path) { screenshotPath_ = path; }
    // Empty after a screenshot that was written.
    const std::string& LastScreenshotError() const { return screenshotError_; }
    // Keeps the picture of the next drawn frame in memory (LastCapture), for tests and tools.
    void RequestCapture() { captureRequested_ = true; }
    // A screenshot or a capture waits for the next drawn frame.
    bool CapturePending() const { return captureRequested_ || !screenshotPath_.empty(); }
    // The picture of the last frame a screenshot or a capture was taken of; rows from the top.
    const PixelImage& LastCapture() const { return lastCapture_; }

    Window& GetWindow() { return *window_; }
    Renderer& GetRenderer() { return *renderer_; }
    // The draw lists of the last drawn frame.
    const FrameDesc& LastFrame() const { return frame_; }
    long FramesDrawn() const { return framesDrawn_; }

private:
    void HandleEvent(const SDL_Event& event);
    bool KeepsLoadingFrame() const;
    void ApplyScreenSize();
    void TakeCapture();
    void WriteScreenshot();

    std::unique_ptr<Window> window_;
    std::unique_ptr<Renderer> renderer_;
    WindowConfig config_;
    SceneAdapter adapter_;
    FrameDesc frame_;
    Input* input_ = nullptr;
    SdlInputSource* source_ = nullptr;
    GameControllers* controllers_ = nullptr;
    bool quitRequested_ = false;
    bool goingToBackground_ = false;
    bool focusLost_ = false;
    bool captureRequested_ = false;
    std::string screenshotPath_;
    std::string screenshotError_;
    PixelImage lastCapture_;
    long framesDrawn_ = 0;
};

}  // namespace eng
