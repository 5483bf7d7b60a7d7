#include "platform/render/FatalMessage.h"

#include <SDL.h>

#include <cstring>

namespace eng {

namespace {

bool IsScreenlessDriver(const char* driver) {
    return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

// A box on a desktop without a display would fail after a slow connection attempt, or
// block a test run, so it is not tried.
bool HasDisplay() {
    if (const char* running = SDL_GetCurrentVideoDriver()) return !IsScreenlessDriver(running);
    if (IsScreenlessDriver(SDL_getenv("SDL_VIDEODRIVER"))) return false;
#if defined(__linux__) && !defined(__ANDROID__)
    return SDL_getenv("DISPLAY") != nullptr || SDL_getenv("WAYLAND_DISPLAY") != nullptr;
#else
    return true;
#endif
}

}  // namespace

bool ShowFatalMessage(const std::string& title, const std::string& text) {
    if (!HasDisplay()) return false;
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) == 0;
}

}  // namespace eng
