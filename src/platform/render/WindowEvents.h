#pragma once
#include <string>

struct SDL_Window;

namespace eng {

// Takes the window system's own events (quit, window, display, application) off SDL's queue,
// leaving the input events to SdlInputSource. True when the player asked to close the
// window. Does nothing before SDL's video is started.
bool TakeWindowEvents();

// A modal error message over `window` (or on its own when null). False when none could be
// shown, as without a display.
bool ShowErrorBox(const std::string& title, const std::string& message, SDL_Window* window = nullptr);

}  // namespace eng
