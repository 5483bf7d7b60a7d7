/*
 * Drains SDL's non-input events in batches, reporting whether one asked to close, and shows SDL's
 * simple error box.
 */
#include "platform/render/WindowEvents.h"

#include <SDL.h>

namespace eng {
namespace {
// A longer queue takes further rounds: 70 events come out as 32, 32 and 6.
constexpr int BATCH = 32;
}  // namespace

bool TakeWindowEvents() {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return false;
    SDL_PumpEvents();
    bool quit = false;
    SDL_Event events[BATCH];
    int count = 0;
    // Everything below the keyboard events: quit, application, display, window and system events.
    while ((count = SDL_PeepEvents(events, BATCH, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_KEYDOWN - 1)) > 0) {
        for (int i = 0; i < count; ++i) {
            const SDL_Event& e = events[i];
            // With several windows open, closing one raises no SDL_QUIT, so its own close event
            // counts too.
            if (e.type == SDL_QUIT || (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE))
                quit = true;
        }
    }
    return quit;
}

bool ShowErrorBox(const std::string& title, const std::string& message, SDL_Window* window) {
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), window) == 0;
}

}  // namespace eng
