#pragma once
#include <memory>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

struct SDL_Window;

namespace eng {

struct WindowOptions {
    std::string title = "Shiftline";
    int width = 540;  // logical size; portrait like the phone
    int height = 960;
    bool resizable = true;
    bool hidden = false;
    bool vsync = true;
    // SDL's offscreen driver even where a display exists: nothing is shown, the picture is
    // only read back (tests, screenshots of headless runs).
    bool offscreen = false;
};

// An SDL window with a current OpenGL ES 3.0 context. Works with a display, under Xvfb and
// with SDL's offscreen driver (EGL) when there is no display at all.
class Window {
public:
    // Null with a reason in error when SDL or the ES 3.0 context cannot be had.
    static std::unique_ptr<Window> Open(const WindowOptions& options, std::string* error);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    // Size in pixels of the GL drawable (larger than the logical size on high-DPI screens).
    glm::ivec2 DrawableSize() const;
    glm::ivec2 LogicalSize() const;
    void Present();
    // Presents a frame of one colour at once, before anything can be drawn: what the player
    // sees while the renderer gets ready, instead of no window or an undefined one.
    void PresentPlain(glm::vec3 colour);
    // Makes this window's GL context the current one, for a process with several windows.
    void MakeCurrent();
    SDL_Window* Handle() const { return window_; }

private:
    Window(SDL_Window* window, void* context) : window_(window), context_(context) {}

    SDL_Window* window_;
    void* context_;
};

}  // namespace eng
