/*
 * Collects SDL mouse, finger and key events and hands them on as engine input events. HandleEvent,
 * called by Poll's drain or directly by window code, translates them into pending_. Poll then
 * updates the screen size, scales finger positions, sets the times and empties the list into
 * `out`. Scaling waits for Poll because the Input service is at hand only there.
 */
#include "platform/input/SdlInputSource.h"

#include <SDL.h>

#include "platform/core/Time.h"
#include "platform/input/Input.h"

namespace eng {
namespace {
constexpr int DRAIN_BATCH = 64;

// Each call removes up to a batch of events in the type range from SDL's queue: 200 waiting events
// come out as 64, 64, 64 and 8. A count of 0 (none left) or below 0 (an error) ends the loop.
void Drain(SdlInputSource& source, Uint32 first, Uint32 last) {
    SDL_Event events[DRAIN_BATCH];
    int count = 0;
    while ((count = SDL_PeepEvents(events, DRAIN_BATCH, SDL_GETEVENT, first, last)) > 0)
        for (int i = 0; i < count; ++i) source.HandleEvent(events[i]);
}

Vec2 MousePoint(int x, int y) { return Vec2(static_cast<float>(x), static_cast<float>(y)); }
}  // namespace

bool SdlInputSource::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID)
                pending_.push_back(
                    {InputEvent::Mouse(InputEventKind::MouseMove, MousePoint(event.motion.x, event.motion.y)), false,
                     event.motion.timestamp});
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // True here means the event is of a kind this source takes, not that something was
            // queued.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return true;
            const auto kind = event.type == SDL_MOUSEBUTTONDOWN ? InputEventKind::MouseDown : InputEventKind::MouseUp;
            pending_.push_back(
                {InputEvent::Mouse(kind, MousePoint(event.button.x, event.button.y)), false, event.button.timestamp});
            return true;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: HandleFinger(event); return true;
        case SDL_KEYDOWN: HandleKey(event); return true;
        // Other keyboard and mouse types in this range, such as key releases and the wheel, are
        // claimed but add nothing.
        default: return event.type >= SDL_KEYDOWN && event.type <= SDL_MOUSEWHEEL;
    }
}

void SdlInputSource::HandleFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    if (finger.touchId == SDL_MOUSE_TOUCHID) return;
    const int slot = FingerSlot(finger.touchId, finger.fingerId);
    const Vec2 fraction(finger.x, finger.y);
    InputEventKind kind = InputEventKind::TouchMove;
    if (event.type == SDL_FINGERDOWN) kind = InputEventKind::TouchDown;
    if (event.type == SDL_FINGERUP) {
        // The slot number is already copied into `slot`, so the event still carries it. A finger
        // that goes down later may get the same number, but its event is queued after this one.
        kind = InputEventKind::TouchUp;
        FreeFinger(slot);
    }
    pending_.push_back({InputEvent::Finger(kind, slot, fraction), true, finger.timestamp});
}

void SdlInputSource::HandleKey(const SDL_Event& event) {
    // A key held down acts once, not again on each repeat.
    if (event.key.repeat) return;
    std::vector<std::string> controls = keys_.Controls(SDL_GetKeyName(event.key.keysym.sym));
    if (!controls.empty())
        pending_.push_back(
            {InputEvent::TapOn(TapRequest{std::move(controls), std::nullopt, false}), false, event.key.timestamp});
}

// Looks for the finger's own slot, then the lowest free one, and grows the list only when none is
// free. With slots 0 and 1 in use, lifting the first finger makes 0 the next id given. A freed
// slot keeps its old ids, so the first search has to test `used`.
int SdlInputSource::FingerSlot(int64_t touchId, int64_t sdlFingerId) {
    for (size_t i = 0; i < fingers_.size(); ++i)
        if (fingers_[i].used && fingers_[i].touchId == touchId && fingers_[i].sdlFingerId == sdlFingerId)
            return static_cast<int>(i);
    for (size_t i = 0; i < fingers_.size(); ++i) {
        if (!fingers_[i].used) {
            fingers_[i] = Finger{touchId, sdlFingerId, true};
            return static_cast<int>(i);
        }
    }
    fingers_.push_back(Finger{touchId, sdlFingerId, true});
    return static_cast<int>(fingers_.size() - 1);
}

void SdlInputSource::Poll(Input& input, std::deque<InputEvent>& out) {
    if (SDL_WasInit(SDL_INIT_EVENTS)) {
        SDL_PumpEvents();
        // Two ranges are drained in turn, so within one drain key and mouse events are queued
        // ahead of finger events.
        Drain(*this, SDL_KEYDOWN, SDL_MOUSEWHEEL);
        Drain(*this, SDL_FINGERDOWN, SDL_FINGERMOTION);
    }
    // Has to come before the loop below, which scales by ScreenSize(): the fraction (0.5, 0.25) in
    // an 800 x 600 window becomes (400, 150).
    if (window_) {
        int width = 0;
        int height = 0;
        SDL_GetWindowSize(window_, &width, &height);
        input.SetScreenSize(Vec2(static_cast<float>(width), static_cast<float>(height)));
    }
    // Read after the drain, since an event stamped later than this would give a huge unsigned
    // difference. The subtraction stays right when the 32-bit counter wraps.
    const Uint32 ticks = SDL_GetTicks();
    for (Pending& p : pending_) {
        if (p.normalised) p.event.position *= input.ScreenSize();
        // How long ago SDL saw it, back from this frame's time; the Input service keeps it in
        // the frame.
        if (p.ticks != 0) p.event.time = Time::Now() - static_cast<double>(ticks - p.ticks) / 1000.0;
        out.push_back(std::move(p.event));
    }
    pending_.clear();
}

}  // namespace eng
