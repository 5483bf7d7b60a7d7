#pragma once
#include <cstdint>
#include <vector>

#include "platform/input/InputSource.h"
#include "platform/input/KeyMap.h"

struct SDL_Window;
union SDL_Event;

namespace eng {

// Mouse, finger and keyboard-shortcut events from SDL2.
//
// Each Poll drains SDL's queue of mouse, finger and keyboard events and leaves every other
// event (quit, window) to the window code. Window code that runs its own SDL_PollEvent loop
// hands each event to HandleEvent instead; both can be used together.
//
// Finger positions arrive as fractions of the window and are scaled to its size; mouse events
// that SDL makes up from touches, and touches made up from the mouse, are skipped, so one
// finger is never seen twice. SDL's finger ids become small ids from 0, reused once free.
class SdlInputSource : public InputSource {
public:
    // With a window, each Poll also keeps the Input service's screen size at the window's size.
    explicit SdlInputSource(SDL_Window* window = nullptr) : window_(window) {}

    // The keys the player chose (the keys out of the box until then).
    void SetKeyMap(KeyMap keys) { keys_ = std::move(keys); }

    // Returns whether the event is one this source takes (mouse, finger or keyboard).
    bool HandleEvent(const SDL_Event& event);
    void Poll(Input& input, std::deque<InputEvent>& out) override;

private:
    struct Pending {
        InputEvent event;
        bool normalised = false;  // a finger position still in fractions of the window
        uint32_t ticks = 0;       // SDL's milliseconds when it saw the event; 0 unknown
    };
    struct Finger {
        int64_t touchId = 0;
        int64_t sdlFingerId = 0;
        bool used = false;
    };

    void HandleFinger(const SDL_Event& event);
    void HandleKey(const SDL_Event& event);
    int FingerSlot(int64_t touchId, int64_t sdlFingerId);
    void FreeFinger(int slot) { fingers_[static_cast<size_t>(slot)].used = false; }

    SDL_Window* window_;
    KeyMap keys_;
    std::vector<Pending> pending_;
    std::vector<Finger> fingers_;
};

}  // namespace eng
